/*
 * Declares the shop as a singleton whose static members are references into state::run, so a
 * purchase, a load and a save all work on the same numbers. Those bound to run.season2 belong to
 * the saved record, and those bound to run.season2Statics last for the run. The instance fields
 * hold scene objects, timers and once-only flags, and start afresh with a new shop. The public
 * button methods change levels, balance or switches, and the private steps, run by Update each
 * frame, derive labels, limits and events from them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/season2/Season2Levels.h"
#include "game/state/RunState.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace game {

class UIScript;

// The season-2 shop and the live events its levels drive: the auto-clicker, boom events,
// katana time, planes, the wheel offer, the disco party, Christmas mode and the mute toggles.
class shopmanager : public engine::Singleton<shopmanager> {
  public:
    // Saved, under the file's names.
    static inline std::int32_t& costAuto = state::run.season2.autoCosting;
    // The shop's name and the record's may differ, as autoLevel and levelAuto do here, so look for
    // both when changing a field.
    static inline std::int32_t& autoLevel = state::run.season2.levelAuto;
    static inline bool& boughtAuto = state::run.season2.autoBought;
    static inline std::int32_t& costDouble = state::run.season2.costDouble;
    static inline std::int32_t& levelDouble = state::run.season2.doubleLevel;
    static inline bool& boughtdouble = state::run.season2.doubleBought;
    static inline bool& discoBought = state::run.season2.boughtdisco;
    // The party switch: 0 is off, 1 is on, and anything above makes StepDisco end the party and
    // return to 0. Being saved, a party left on is shown again by StartEvents.
    static inline std::int32_t& ee = state::run.season2.ee;
    // Set to 0 at the level cap, so a zero price does not mean that the katana is still for sale.
    static inline std::int32_t& katanacost = state::run.season2.katanaCost;
    // Stands in for a bought flag too: 1 or more means owned.
    static inline std::int32_t& katanaLevel = state::run.season2.katanaLevel;
    static inline std::int32_t& boomCost = state::run.season2.boomCost;
    static inline std::int32_t& boomLevel = state::run.season2.boomLevel;
    static inline bool& boomBought = state::run.season2.boomBought;
    static inline std::int32_t& powerCost = state::run.season2.powerCost;
    static inline std::int32_t& powerLevel = state::run.season2.powerLevel;
    static inline bool& powerBought = state::run.season2.powerBought;
    static inline std::int32_t& bankCost = state::run.season2.bankCost;
    static inline std::int32_t& bankLevel = state::run.season2.bankLevel;
    static inline bool& bankBought = state::run.season2.bankBought;
    static inline std::int32_t& planeCost = state::run.season2.planeCost;
    static inline std::int32_t& planeLevel = state::run.season2.planeLevel;
    static inline bool& planeBought = state::run.season2.planeBought;
    // Cycles 0, 1, 2 and back to 0 through enableXmas. 1 switches Christmas off, 2 switches it on.
    static inline std::int32_t& xmasindex = state::run.season2.xmasindex;
    // For the run only.
    static inline std::int32_t& prevboomlevel = state::run.season2Statics.prevboomlevel;
    // The boomTimer value past which an event opens, redrawn after a win or a change of level.
    static inline float& boomEvent = state::run.season2Statics.boomEvent;
    static inline std::int32_t& boomClicksNeeded = state::run.season2Statics.boomClicksNeeded;
    // The prize for the next win. StepBoomWin copies it to paidPrize before a new one is drawn.
    static inline std::int32_t& maxboomPrize = state::run.season2Statics.maxboomPrize;
    // Returns to 0 when an event is won or lost.
    static inline float& boomTimer = state::run.season2Statics.boomTimer;
    // Despite the name not a rate: the presses and releases counted since the event opened. It is
    // cleared while the next event is awaited.
    static inline std::int32_t& boomClicksAsec = state::run.season2Statics.boomClicksAsec;
    // This and the next two are rewritten from the level's row in each StepPower, so a value set
    // elsewhere lasts until then.
    static inline std::int32_t& powerAmount = state::run.season2Statics.powerAmount;
    static inline std::int32_t& powerCapacity = state::run.season2Statics.powerCapacity;
    static inline std::int32_t& powertimer = state::run.season2Statics.powertimer;
    // The shop only moves this forward. The offer stays up for as long as the timer is at or past
    // wheelappearAt.
    static inline float& wheelTimer = state::run.season2Statics.wheelTimer;
    static inline std::int32_t& wheelappearAt = state::run.season2Statics.wheelappearAt;
    // Keeps its former value when the bank level's row gives no amount.
    static inline float& wheelwinAmount = state::run.season2Statics.wheelwinAmount;
    // Seconds of planeTimer between planes, drawn once per level and then kept.
    static inline float& planeEvent = state::run.season2Statics.planeEvent;
    static inline std::int32_t& planeCash = state::run.season2Statics.planeCash;
    static inline float& planeTimer = state::run.season2Statics.planeTimer;
    static inline float& rSpeed = state::run.season2Statics.rSpeed;

    static constexpr std::int32_t kDiscoPrice = 150'000;
    static constexpr float kWinDisplaySeconds = 4;
    // An owned boom's timer gains two seconds per second, so the player has about 10 real seconds.
    static constexpr float kBoomLostAfter = 20;  // timer seconds past the event's start
    // Share of the remaining gap the slider closes per second: a frame of 0.02 seconds closes
    // 0.064 of it.
    static constexpr float kSliderCatchUp = 3.2f;
    // Seconds taken off the current wait for an offer when the katana level changes.
    static constexpr float kKatanaLevelCut = 10;
    static constexpr float kPlaneSeconds = 15;
    // Stands for silence in the mixer; 0 is the level used for an audible channel.
    static constexpr float kMutedDecibels = -80;

    // Shop.
    std::int32_t glimbos = 0;
    std::int32_t discocost = 0;
    // Seconds between automatic taps, so a smaller value taps faster.
    float autoSpeed = 0;
    bool autoclicker = false;
    // Length of katana time in seconds, for both the sequence and the dark look.
    float maxDuration = 0;
    // With maxSpeed the bounds, in seconds, of the random wait for the next katana offer. Both
    // stay 0 until a level is owned.
    float minSpeed = 0;
    float maxSpeed = 0;
    // The katana price last written to the labels, compared to avoid rewriting them each frame.
    std::int32_t ktnCostInt = 0;
    std::int32_t oldkatanaLevel = 0;
    // Whether the auto-clicker's cap has already been reported to UIScript; ne does the same for
    // double.
    bool en = false;
    bool ne = false;
    bool autoClickboughtmax = false;
    // Belongs to double, not to the auto-clicker, whose flag is the one above.
    bool autoboughtmax = false;
    bool boomBoughtMax = false;
    bool powerBoughtMax = false;
    bool bankBoughtMax = false;
    bool planeBoughtMax = false;
    // Starts at -1, which no level from 0 up equals, so the first frame draws the plane values.
    std::int32_t prevplaneLevel = -1;
    // "cost:<good>" and "level:<good>", by good: auto, double, katana, boom, power, bank,
    // plane; disco has only a price.
    std::map<std::string, engine::Ref<engine::Label>> cost;
    std::map<std::string, engine::Ref<engine::Label>> level;
    std::map<std::string, engine::Ref<engine::Button>> buyButtons;
    // Greys a good's row while the balance does not cover it.
    std::map<std::string, engine::Ref<engine::Graphic>> shade;
    engine::Ref<engine::GameObject> powerObject;

    // Auto-clicker.
    float autoTimer = 0;

    // Boom.
    bool exploded = false;
    // Set once a win has been paid, so the frames in which exploded stays true do not pay it
    // again.
    bool played = false;
    // Set once the event's opening sound has played, and cleared while waiting for the next event.
    bool ev = false;
    engine::Ref<engine::Slider> boomSlider;
    engine::Ref<engine::Animator> boomAnimator;  // "st", "open", "close"
    engine::Ref<engine::Animator> winAnimator;   // "wintext"
    engine::Ref<engine::Label> winText;
    std::int32_t paidPrize = 0;  // the prize shown: the next one is drawn as it is paid
    engine::Ref<engine::GameObject> winDisplay;
    engine::Ref<engine::ParticleSystem> glimboExplosion;
    engine::Ref<engine::GameObject> glimbo;

    // Katana.
    float katanaTimer = 0;
    // The wait compared with katanaTimer. Exactly 0 means no offer, while a negative wait brings
    // one at once.
    float katanaEvent = 0;
    bool setktn = false;
    bool playedKatanaSound = false;
    // True while a katana sequence runs, so a second use does not start another.
    bool instantOnce = false;
    bool katanaEventActive = false;
    engine::Ref<engine::GameObject> katanaObject;
    engine::Ref<engine::Animator> ktn;  // "katanaTime", "idle"
    engine::Template katanaTimeEvent;
    engine::Ref<engine::GameObject> gameCanvas;

    // Planes.
    engine::Template planeObject;
    std::vector<engine::Vec2> planeposes;

    // Wheel.
    engine::Ref<engine::GameObject> bankObject;
    bool developerKeys = false;  // the W key offers the wheel at once

    // Disco.
    float r = 0;
    float random = 0;
    float randomSoundTimer = 0;
    bool playrsound = false;
    engine::Ref<engine::GameObject> discoCNV;
    std::shared_ptr<engine::AudioSource> discoMusic;

    // Christmas.
    bool xmasActive = false;
    // Set when the off state has been applied; xxplay does so for the on state. Applying one
    // clears the other.
    bool xplay = false;
    bool xxplay = false;
    engine::Ref<engine::GameObject> snow;
    std::shared_ptr<engine::AudioSource> windEffect;
    std::array<std::shared_ptr<engine::AudioSource>, 2> bgmusic;
    std::array<std::shared_ptr<const engine::AudioClip>, 4>
        xmastracks;  // normal 0-1, Christmas 2-3
    std::vector<engine::Ref<engine::Label>> onOrOff;

    // Mute toggles.
    int i = 0;
    // The effects counterpart of i: 1 is muted, and a second press makes StepMute restore the
    // volume and return to 0.
    int f = 0;
    // Marks shown while muted: the first for music, the second for effects.
    std::array<engine::Ref<engine::GameObject>, 2> x;

    void Start() override;
    void Update() override;

    void buyAuto();
    void buyDouble();
    void BuyDisco();
    void buyKatana();
    void buyBoom();
    void buyPower();
    void buyBank();
    void buyPlane();
    void enableXmas();
    void audioONOFF();
    void FXsONOFF();
    void UseKatana();

    // Whether the player's balance covers the good's next level.
    bool Affords(const std::string& good) const;

  private:
    // What Buy needs to know of one good. Price and level are references, so a temporary Upgrade
    // still writes to the record.
    struct Upgrade {
        season2levels::Good good;
        std::int32_t& price;
        std::int32_t& level;
        // Null for a good whose level alone shows that it is owned.
        bool* bought;
        const bool* maxed;
    };
    // Returns whether the good was sold; a refusal plays the error sound and changes nothing.
    bool Buy(const Upgrade& upgrade);
    void PlaySold() const;

    void StartEvents();
    void StepChristmas();
    void CountKatanaLevelChange();
    void StepBoomWin();
    void StepKatanaButton();
    void StepKatanaParameters();
    void StepKatanaOffer();
    void StepLabels();
    void StepCappedLabels(const std::string& good, std::int32_t price, std::int32_t& lvl,
                          bool& maxed, bool& unlocked, void (UIScript::*unlock)());
    void StepKatanaLabels();
    void StepShades();
    void StepAutoClicker();
    void StepMute();
    void StepDoubleCap();
    void StepDisco();
    void StepBoomParameters();
    void StepBoomEvent();
    void StepPower();
    void StepBank();
    void StepWheel();
    void StepPlanes();

    void ApplyChristmas(bool on);
    void DrawKatanaWait();
    void SetLabel(const std::map<std::string, engine::Ref<engine::Label>>& labels,
                  const std::string& good, const std::string& text) const;
    void SetBoomFlags(bool st, bool open, bool close);
    void SetVolume(const char* name, float decibels) const;
    void EndBoom(const char* outcome);
    engine::Routine resetGlimbo();
    engine::Routine KatanaSequence();
};

}  // namespace game
