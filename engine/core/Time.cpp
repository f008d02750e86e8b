/*
 * Turns a frame's raw length into clamped and scaled steps and adds them to running totals.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double unscaledSeconds) {
    unscaledDeltaTime_ =
        static_cast<float>(std::clamp(unscaledSeconds, 0.0, double(kMaximumDeltaTime)));
    // The clamp comes before the scale: a 2 second frame at scale 0.5 advances game time by 0.125.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    targetFrameRate_ = 60;
}

}  // namespace engine
