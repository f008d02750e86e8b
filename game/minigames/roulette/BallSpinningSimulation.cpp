/*
 * Moves a ball round a circle, slows it by constant friction and turns its resting angle into a
 * segment. Update advances the angle, Place turns it into a position, and Land reports the number
 * to RoulleteAC once. The angle is kept in radians, while SegmentAt works in degrees.
 */
#include "game/minigames/roulette/BallSpinningSimulation.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/minigames/roulette/RoulleteAC.h"

namespace game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSegmentDegrees = 30;
constexpr int kSegments = 12;

}  // namespace

int BallSpinningSimulation::SegmentAt(float degrees) {
    // fmod keeps the sign of its input, so a full turn is added and the remainder taken again: -30
    // becomes 330.
    const float a = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    // Counts clockwise from twelve o'clock. For 330 this is -240 / 30 = -8, and adding 12 below
    // gives segment 4.
    int segment = static_cast<int>(std::floor(std::fmod(90.0f - a, 360.0f) / kSegmentDegrees));
    if (segment < 0) {
        segment += kSegments;
    }
    return segment;
}

void BallSpinningSimulation::Start() {
    rectTransform = engine::RefTo(&gameObject());
    angularVelocity = engine::Random::Range(initialImpulse[0], initialImpulse[1]);
    if (rotatePlate) {
        rotatePlate->rect().rotation = startingAngle;
    }
    Place();
}

void BallSpinningSimulation::Place() {
    engine::GameObject* centre = Required(centerPoint, "centerPoint");
    if (centre && rectTransform) {
        rectTransform->rect().anchoredPosition =
            centre->rect().anchoredPosition +
            engine::Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
}

void BallSpinningSimulation::Update() {
    // While this is set the ball is pinned to the target: no friction, no landing.
    if (forceSegmentMove) {
        MoveBallToSegment(targetSegment);
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (std::abs(angularVelocity) > kStillSpeed) {
        angle += angularVelocity * dt;
        const float step = friction * dt;
        // A step larger than the remaining speed ends at zero; subtracting it would push the ball
        // backwards. With a step of 0.02, a speed of 0.015 becomes 0.
        angularVelocity = std::abs(angularVelocity) <= step
                              ? 0
                              : angularVelocity - std::copysign(step, angularVelocity);
        Place();
    }
    if (!stopped && std::abs(angularVelocity) < kStillSpeed) {
        Land();
    }
}

void BallSpinningSimulation::MoveBallToSegment(int segmentIndex) {
    if (segmentIndex < 0 || segmentIndex >= numberOfDivides) {
        engine::Log::Error("Invalid segment index.");
        return;
    }
    // Gives the segment's twelve-o'clock-side edge: segment 3 of 12 is 90 - 90 = 0 degrees, three
    // o'clock.
    const float degrees = 90 - (360.0f / static_cast<float>(numberOfDivides)) * segmentIndex;
    angle = degrees * std::numbers::pi_v<float> / 180;
    Place();
}

void BallSpinningSimulation::Land() {
    if (stopped) {
        return;
    }
    const int segment = SegmentAt(angle * kDegreesPerRadian);
    RoulleteAC* roulette = RoulleteAC::Instance();
    const int number = roulette ? roulette->GetBetNumber(segment) : 0;
    engine::Log::Info("The ball landed on: " + std::to_string(number) +
                      " | Segment: " + std::to_string(segment));
    // Set before the report, so nothing done in response to it can land the ball a second time.
    stopped = true;
    if (roulette) {
        roulette->BallFinished(number);
    }
}

}  // namespace game
