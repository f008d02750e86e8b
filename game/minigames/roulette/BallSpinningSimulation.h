#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The roulette ball: it circles the wheel's centre, slows by friction, and once it stands
// still reports the segment its own angle points at (the turning plate plays no part).
class BallSpinningSimulation : public engine::Component {
  public:
    static constexpr float kStillSpeed = 0.01f;

    engine::Ref<engine::GameObject> centerPoint;
    float radius = 100;
    std::array<float, 2> initialImpulse{0, 0};
    float friction = 1;
    float angularVelocity = 0;
    float angle = 0;
    engine::Ref<engine::GameObject> rectTransform;
    int numberOfDivides = 12;
    engine::Ref<engine::GameObject> rotatePlate;
    float startingAngle = 0;
    bool forceSegmentMove = false;
    int targetSegment = -1;
    bool stopped = false;

    void Start() override;
    void Update() override;

    void MoveBallToSegment(int segmentIndex);

    // The segment, 0 to 11 clockwise from twelve o'clock, of a ball at `degrees`
    // counter-clockwise from three o'clock. Each segment owns its twelve-o'clock-side edge.
    static int SegmentAt(float degrees);

  private:
    void Place();
    void Land();
};

}  // namespace game
