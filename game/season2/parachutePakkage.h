#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The parcel a plane drops: it falls faster every second, and a tap on it pays the shop's
// plane cash.
class parachutePakkage : public engine::Component {
  public:
    static constexpr float kStartSpeed = 0.1f;
    static constexpr float kSpeedUpEachSecond = 0.2f;
    static constexpr float kUnit = 100;  // canvas pixels a unit of speed covers
    static constexpr float kClaimedSeconds = 4;

    float speed = kStartSpeed;
    float tt = 0;
    engine::Ref<engine::GameObject> gm;  // the canvas the "claimed" label goes on
    engine::Template claimedTExt;

    void Start() override;
    void Update() override;
    void claimObj();
};

}  // namespace game
