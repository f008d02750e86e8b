/*
 * Checks the ranges and repeatability of the seeded random numbers. Tests set the seed first
 * wherever they draw from a range that is not empty, so results don't depend on test order.
 * Gameplay draws and effect draws are separate streams that Seed resets together.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    // With six possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Random::Range(4, 10));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its lower bound";
}

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
    Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        float value = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random::Seed(42);
    int first = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

// Snow in December or a shake more must not re-deal the cards.
TEST(RandomTest, EffectDrawsLeaveTheGameplayDrawsAsTheyWere) {
    // Repeats the same 20 gameplay draws with a given number of effect draws before each. With 7
    // that makes 140 extra draws, which would shift the sequence if the streams were shared.
    auto gameplayDraws = [](int effectDraws) {
        Random::Seed(42);
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            for (int e = 0; e < effectDraws; ++e) {
                Random::Effects().Range(0.0f, 1.0f);
            }
            draws.push_back(Random::Range(0, 1000000));
        }
        return draws;
    };
    EXPECT_EQ(gameplayDraws(0), gameplayDraws(7));
    Random::Seed(42);
    EXPECT_NE(Random::Effects().Range(0, 1000000), Random::Range(0, 1000000))
        << "the two streams are seeded apart";
}

}  // namespace
}  // namespace engine
