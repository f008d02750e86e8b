#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One stream of random draws; the same seed gives the same draws.
class RandomStream {
  public:
    explicit RandomStream(std::uint64_t seed) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // [lo, hi): the upper bound is never drawn; an empty range gives lo.
    int Range(int lo, int hi);
    // [lo, hi]: both ends can be drawn.
    float Range(float lo, float hi);

  private:
    std::mt19937_64 generator_;
};

// The game's draws, seeded for repeatable sessions. Gameplay (cards, payouts, wheels) draws
// from Random itself; looks (particles, snow, shakes, float texts, sound pitches) draw from
// Effects(). So what the game deals depends only on the seed and the player's actions, never
// on the date, the settings or how long an effect ran.
class Random {
  public:
    // Seeds both streams, each its own way.
    static void Seed(std::uint64_t seed);
    static int Range(int lo, int hi) { return Gameplay().Range(lo, hi); }
    static float Range(float lo, float hi) { return Gameplay().Range(lo, hi); }
    static float value() { return Range(0.0f, 1.0f); }

    static RandomStream& Effects();

  private:
    static RandomStream& Gameplay();
};

}  // namespace engine
