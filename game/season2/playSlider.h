#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/RunState.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

// The season-2 play-time bar: it fills with play time, and each full bar raises the play
// level and starts a boost that doubles taps while the bar drains again.
class playSlider : public engine::Component {
  public:
    static inline std::int32_t& playXlevel = state::run.season2.playtimerLvl;
    static inline std::int32_t& timeInInt = state::run.season2.time;
    static inline std::int32_t& timeNeeded = state::run.season2.timeNeed;
    static inline bool& levelup = state::run.season2.levelup;
    static inline bool& applied = state::run.season2Statics.applied;
    // The daily reward's fast-forward: play time counts double from then on.
    static inline bool& fastForwardWon = state::run.season2.fastForwardWon;

    float time = 0;
    float multipl = 6;
    engine::Ref<engine::Slider> theSlider;
    engine::Ref<engine::Label> leveltext;
    engine::Template allx2Obj;
    bool saved1 = false;
    bool saved2 = false;
    bool ins = false;

    static constexpr std::int32_t kLevelTimeStep = 20;

    void Start() override;
    void Update() override;

  private:
    void Drain();
    void Refresh();
    void PlaceBoostSign();
};

}  // namespace game
