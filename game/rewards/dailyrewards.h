#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "game/state/RunState.h"

namespace engine {
class Label;
}

namespace game {

// Season 2's daily reward: on each visit it asks the world-time service for today and pays
// a streak of consecutive days, restarting it after a missed day. Its panel slides down
// over the scene to tell the player, and slides up again when closed.
class dailyrewards : public engine::Component {
  public:
    static inline std::int32_t& day = state::run.season2.day;
    static inline std::int32_t& rewardStreak = state::run.season2.rewardStreak;
    static inline bool& FirstRunCheck = state::run.season2.firstRunCheck;
    static inline bool& fastForwardWon = state::run.season2.fastForwardWon;

    static constexpr std::array<std::int32_t, 6> kGlimboPrizes{1000,  5000,  25000,
                                                               50000, 69420, 70000};
    // The panel's two resting places and its speeds, in canvas pixels.
    static constexpr engine::Vec2 kClosed{0, 1960};
    static constexpr float kSlowSpeed = 2100;
    static constexpr float kFirstSpeed = 11200;

    std::string worldTimeUrl;
    engine::Ref<engine::GameObject> fastForwardObj;
    std::array<engine::Ref<engine::Label>, 2> text;
    std::int32_t currentday = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    bool connectedToWeb = true;
    bool diff = false;
    bool failed = false;
    bool saved = false;
    std::array<std::int32_t, 6> GlimboPrizes = kGlimboPrizes;
    std::array<engine::Ref<engine::Label>, 6> rewardPrizesText;
    std::array<engine::Ref<engine::GameObject>, 7> x;
    engine::Ref<engine::GameObject> panel;
    std::shared_ptr<engine::AudioSource> claim, fail;
    engine::Vec2 pos;
    float speed = 0;
    bool close = false, clicked = false, firstClick = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenMenu();
    void CloseMenu();
    // The decision again, on the date already asked for.
    void checkReward();

  private:
    engine::Routine AskTheTime();
    engine::Routine Decide();
    bool TakeAnswer(const engine::WebRequest& request);
    void Continue();
    void Restart();
    void Pay(std::int32_t prize);
    void Credit(std::int32_t prize);
    void Say(const std::string& key, const std::string& after = "");
    void Announce();
    void Slide();
    void ShowMarkers();
};

// Whether day `today` of `month` in `year` comes right after day `last`, judged by the day
// of the month alone.
bool FollowsDay(std::int32_t last, std::int32_t today, std::int32_t month, std::int32_t year);

}  // namespace game
