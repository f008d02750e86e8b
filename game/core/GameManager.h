#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class GameObject;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace game {

class ShoppingItem;

// The main scene's controller: the tap loop on a working copy of the store's counters.
class GameManager : public engine::Singleton<GameManager> {
  public:
    engine::BigInteger glimbos = 0;
    engine::BigInteger xp = 0;
    engine::BigInteger xpNeeded = 0;
    engine::BigInteger multiplier = 1;
    engine::BigInteger xp_multiplier = 1;

    engine::Ref<engine::GameObject> glimbo;
    engine::Ref<engine::Label> glimbosText;
    engine::Ref<engine::Label> xpText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> xpNeedText;
    engine::Ref<engine::Slider> xpSlider;
    std::shared_ptr<engine::AudioSource> glimboTapSource;
    ShoppingItem* autotapShopItem = nullptr;

    std::vector<std::shared_ptr<const engine::AudioClip>> bgmusics;
    std::shared_ptr<engine::AudioSource> bgmusicSource;
    engine::Ref<engine::GameObject> snow;
    engine::Ref<engine::GameObject> leaderboardIcon;
    engine::AudioMixer* audiomixer = nullptr;
    engine::Ref<engine::GameObject> hatObject;

    // What a newcomer is shown: the hint until the first tap, each tap's gain rising from
    // the finger, and a cheer at each new level.
    engine::Ref<engine::GameObject> tapHint;
    engine::Template gainText;
    engine::Ref<engine::GameObject> gainLayer;
    engine::Ref<engine::GameObject> levelUpCheer;
    engine::Ref<engine::Label> levelUpText;
    engine::Ref<engine::ParticleSystem> levelUpBurst;

    int clickCount = 0;
    float clicktimer = 0;
    std::uint64_t CR_autoTap = 0;

    void Start() override;
    void Update() override;

    // Counters: the working copy and the store.
    void CheckVars();
    std::string GetGlimbos();
    const engine::BigInteger& SYSTEM_GetGlimbos();
    std::string GetXP() const;
    void DeductGlimbos(const engine::BigInteger& amount);
    void Cjcie21a4(const engine::BigInteger& am);
    void UpdateGlimboLabel();
    void UpdateUILabels();

    // The tap loop.
    void ClickGlimbo(bool autoClicked);
    void AddMultiplier();
    void EnableAutoTap(float time);
    void ExplodeGlimbos();

    // Start-up and settings.
    static bool IsGameRunningInDecemberPeriod();
    void MusicToggle();
    void SoundsToggle();
    void GraphicsToggle();
    void Setlanguage(const std::string& language);
    void SignIn();
    void RateGame();
    void MoreGamesClick();
    void TogSeasonHat();
    void ForceSaveGame();

  private:
    void LevelUp();
    void ShowLevel();
    void FillLevelBar();
    void PlayTapSound(bool autoClicked);
    void BounceAndShake(engine::GameObject* target, bool shake);
    engine::Routine AutoTap(float time);
    engine::Routine StartSequence();
    engine::Routine SaveLoop();
    void ApplyMixerVolumes();
    void TellOfSaveTrouble();
    void DressForDecember();
    void Toggled(bool on, const std::string& onKey, const std::string& offKey);
    void ShowGain(const engine::BigInteger& gain, engine::Vec2 where, int size);
    engine::Vec2 TapPoint() const;
    void CheerLevel();
    engine::Routine HideLevelCheer();

    std::uint64_t levelCheer_ = 0;

    // Set once the start sequence has taken the counters from the store; until then the
    // working copy holds nothing of the player's, so a tap would overwrite their progress.
    bool countersLoaded_ = false;
};

}  // namespace game
