#include "game/season2/Season2Counters.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
    }
    return product;
}

}  // namespace

void AddCapped(std::int32_t& counter, std::int64_t amount) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    // Both sides are within 32 bits of zero once the amount is clamped, so the sum is exact.
    const std::int64_t sum = counter + std::clamp(amount, 2 * kLowest, 2 * kHighest);
    counter = static_cast<std::int32_t>(std::clamp(sum, kLowest, kHighest));
}

// A prestige of 0 counts as no prestige at all; with the double bought and no boost it
// falls back to the second base value.
std::int64_t TapValue(const TapFactors& f) {
    const std::int64_t boost = f.boost ? 2 : 1;
    if (f.doubleBought) {
        if (f.prestige == 0) {
            return f.boost ? Times(Times(f.aaaa, f.multypl), boost) : Times(f.amountadd, f.multypl);
        }
        return Times(Times(Times(f.aaaa, f.multypl), boost), f.prestige);
    }
    return f.prestige == 0 ? Times(f.aaaa, boost) : Times(Times(f.aaaa, boost), f.prestige);
}

}  // namespace game

namespace game {

std::int32_t DoubleMultiplier(std::int32_t level, std::int32_t current) {
    if (level >= 1 && level <= 9) {
        return level + 1;
    }
    return level == 10 ? 20 : current;
}

}  // namespace game
