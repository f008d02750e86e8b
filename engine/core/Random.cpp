#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr std::uint64_t kDefaultSeed = 12345;
// Mixed into the effects' seed, so the two streams never draw alike.
constexpr std::uint64_t kEffectsSalt = 0x9e3779b97f4a7c15;

}  // namespace

int RandomStream::Range(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    return std::uniform_int_distribution<int>(lo, hi - 1)(generator_);
}

float RandomStream::Range(float lo, float hi) {
    if (hi <= lo) {
        return lo;
    }
    // 24 random bits over [0, 2^24] inclusive, so both ends are reachable.
    auto bits = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(generator_);
    return lo + (hi - lo) * (static_cast<float>(bits) / static_cast<float>(1u << 24));
}

void Random::Seed(std::uint64_t seed) {
    Gameplay().Seed(seed);
    Effects().Seed(seed ^ kEffectsSalt);
}

RandomStream& Random::Gameplay() {
    static RandomStream stream{kDefaultSeed};
    return stream;
}

RandomStream& Random::Effects() {
    static RandomStream stream{kDefaultSeed ^ kEffectsSalt};
    return stream;
}

}  // namespace engine
