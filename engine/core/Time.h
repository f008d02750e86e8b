#pragma once

#include <cstdint>

namespace engine {

// Game time. The backend hands each frame's length to Advance; nothing here reads a clock.
class Time {
  public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // A frame longer than this (a machine waking up) counts as this long.
    static constexpr float kMaximumDeltaTime = 0.25f;

    static void Advance(double unscaledSeconds);
    static void Reset();

  private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
