#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Where a season-2 counter stops.
inline constexpr std::int32_t kCounterLimit = std::numeric_limits<std::int32_t>::max();

// Adds to a season-2 counter (the balance, the prestige): it stops at the 32-bit limits
// rather than wrap round to the other sign.
void AddCapped(std::int32_t& counter, std::int64_t amount);

// What one season-2 tap multiplies.
struct TapFactors {
    std::int32_t aaaa = 1;
    std::int32_t amountadd = 1;
    std::int32_t multypl = 1;
    bool doubleBought = false;  // the shop's double has been bought
    bool boost = false;         // the play-time boost after a level-up runs
    std::int32_t prestige = 1;
};

// The glimbos one tap gives, as a wide product that no factors can wrap.
std::int64_t TapValue(const TapFactors& factors);

}  // namespace game

namespace game {

// The tap multiplier the shop's double gives at `level`: levels 1 to 9 give level + 1, level
// 10 gives 20, and any other level leaves `current` as it is.
std::int32_t DoubleMultiplier(std::int32_t level, std::int32_t current);

}  // namespace game
