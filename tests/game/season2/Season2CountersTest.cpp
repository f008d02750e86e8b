/*
 * Checks the arithmetic behind the season's balances without launching the game. TapValue
 * multiplies a tap's factors into a 64-bit amount, and AddCapped adds such an amount to a 32-bit
 * counter in place, stopping at either end. The last check chains the two, as a product too large
 * for the counter must still end at its limit.
 */
#include "game/season2/Season2Counters.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kWide = std::numeric_limits<std::int64_t>::max();

// A tap, a reward or a power claim that would pass the 32-bit limit stops at it.
TEST(Season2CountersTest, ACounterStopsAtThe32BitLimitsInsteadOfWrapping) {
    struct Case {
        std::int32_t counter;
        std::int64_t amount;
        std::int32_t expected;
    };
    // The kWide row would overflow even a plain 64-bit sum, so widening the counter before adding
    // is not enough. The last but one starts at the top and still ends at kMin.
    for (const Case& c :
         {Case{kCounterLimit - 1, 1, kCounterLimit}, Case{kCounterLimit - 1, 5, kCounterLimit},
          Case{kCounterLimit, kWide, kCounterLimit}, Case{0, 3'000'000'000, kCounterLimit},
          Case{kMin + 2, -5, kMin}, Case{kCounterLimit, -kWide - 1, kMin}, Case{100, -30, 70}}) {
        std::int32_t counter = c.counter;
        AddCapped(counter, c.amount);
        EXPECT_EQ(counter, c.expected) << c.counter << " + " << c.amount;
    }
}

// The product is taken wide, so factors whose 32-bit product wraps still give the most a
// balance can hold.
TEST(Season2CountersTest, ATapIsMultipliedWideBeforeItIsCapped) {
    struct Case {
        TapFactors factors;
        std::int64_t expected;
    };
    const TapFactors doubled{.multypl = 4, .doubleBought = true, .prestige = 3};
    const TapFactors noPrestige{.amountadd = 7, .multypl = 4, .doubleBought = true, .prestige = 0};
    // Without boost, multypl 4 times prestige 3 gives 12, and boost makes it 24. Without
    // doubleBought multypl is left out, giving 3. With prestige 0, amountadd 7 times 4 gives 28,
    // but under boost amountadd drops out: 4 times 2 is 8. The large row is 70,000 x 40,000 x 9 x
    // 2.
    const Case cases[] = {
        {doubled, 12},
        {{.multypl = 4, .doubleBought = true, .boost = true, .prestige = 3}, 24},
        {noPrestige, 28},
        {{.amountadd = 7, .multypl = 4, .doubleBought = true, .boost = true, .prestige = 0}, 8},
        {{.multypl = 4, .prestige = 3}, 3},
        {{.boost = true, .prestige = 0}, 2},
        {{.aaaa = 70'000, .multypl = 40'000, .doubleBought = true, .boost = true, .prestige = 9},
         50'400'000'000},
        {{.aaaa = kCounterLimit,
          .multypl = kCounterLimit,
          .doubleBought = true,
          .boost = true,
          .prestige = kCounterLimit},
         kWide},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TapValue(c.factors), c.expected);
    }
    std::int32_t balance = 10;
    // Index 6 is the 50,400,000,000 row, so a row inserted above it shifts this check.
    AddCapped(balance, TapValue(cases[6].factors));
    EXPECT_EQ(balance, kCounterLimit);
}

}  // namespace
}  // namespace game
