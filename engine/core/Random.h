#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one generator; seed it for repeatable sessions.
class Random {
  public:
    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    // [lo, hi): the upper bound is never drawn; an empty range gives lo.
    static int Range(int lo, int hi);
    // [lo, hi]: both ends can be drawn.
    static float Range(float lo, float hi);
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
