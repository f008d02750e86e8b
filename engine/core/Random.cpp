#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{12345};
    return generator;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    return std::uniform_int_distribution<int>(lo, hi - 1)(Generator());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) {
        return lo;
    }
    // 24 random bits over [0, 2^24] inclusive, so both ends are reachable.
    auto bits = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Generator());
    return lo + (hi - lo) * (static_cast<float>(bits) / static_cast<float>(1u << 24));
}

}  // namespace engine
