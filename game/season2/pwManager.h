#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/state/RunState.h"

namespace game {

// The power station: power accrues while a scene with one of these runs, up to the
// capacity the shop sold, and a claim turns it into glimbos.
class pwManager : public engine::Component {
  public:
    static inline std::int32_t& claimPowerAmount = state::run.season2Statics.claimPowerAmount;
    static inline float& cloudspeed = state::run.season2Statics.cloudspeed;
    static constexpr float kBonusGlimboOdds = 1.0f / 7;
    static constexpr float kBonusGlimboSeconds = 10;
    static constexpr float kCalmCloudSeconds = 3;

    bool isInMainScene = false;
    float tt = 0;
    float ttt = 0;
    engine::Ref<engine::Slider> powerslider;
    engine::Ref<engine::GameObject> powerNotice;
    engine::Ref<engine::Label> amount;
    engine::Ref<engine::Label> claimText;
    engine::Ref<engine::Label> t;
    engine::Ref<engine::GameObject> anm;  // pops on a claim
    engine::Template cloud;
    engine::Template rglimbo;
    std::array<engine::Vec2, 2> pos{};
    engine::Ref<engine::GameObject> cnvs;
    int r = 0;

    void Start() override;
    void Update() override;
    void claimpower();

  private:
    void StepPower();
    void FollowAmount();
    void DriftClouds();
};

}  // namespace game
