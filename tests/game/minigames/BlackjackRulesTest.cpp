/*
 * Checks the blackjack rules as plain function calls, without a scene or a session. Hands are
 * summed card by card through CardValue, and Decide is given two totals and must return whether
 * the dealer draws, the result and a closing log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/blackjack/BlackjackRules.h"

namespace game {
namespace {

struct Card {
    std::string entry;
    int roll = 0;  // what a number card shows
};

// Deals `hand` in order, the way the table counts it: the position in the hand decides
// what an ace is worth.
int Total(const std::vector<Card>& hand) {
    int total = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // The index matters only for aces: in K, A the ace comes second and counts 1, giving 11,
        // while A, Q opens with the ace and gives 11 + 10 = 21.
        total += BlackjackRules::CardValue(hand[i].entry, hand[i].roll, static_cast<int>(i));
    }
    return total;
}

TEST(BlackjackRules, HandTotals) {
    struct Case {
        std::vector<Card> hand;
        int total;
    };
    const Case cases[] = {
        {{{"A"}}, 11},
        {{{"A"}, {"A"}}, 12},
        {{{"K"}, {"A"}}, 11},
        {{{"A"}, {"Q"}}, 21},
        {{{"J"}, {"Q"}, {"K"}}, 30},
        {{{"card", 4}, {"card", 9}, {"A"}}, 14},
        {{{"card", 7}, {"A"}, {"A"}, {"A"}}, 10},
        {{{"A"}, {"card", 5}, {"A"}, {"card", 4}}, 21},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const Card& card : c.hand) {
            // Only number cards print their roll, since it is the roll that tells one from
            // another.
            shown += card.entry + (card.entry == "card" ? std::to_string(card.roll) : "") + " ";
        }
        EXPECT_EQ(Total(c.hand), c.total) << shown;
    }
}

TEST(BlackjackRules, SymbolsShowTheNumberOrTheLetter) {
    EXPECT_EQ(BlackjackRules::Symbol("card", 7), "7");
    EXPECT_EQ(BlackjackRules::Symbol("A", 1), "A");
    // A letter card keeps its letter whatever roll comes with it.
    EXPECT_EQ(BlackjackRules::Symbol("Q", 10), "Q");
}

TEST(BlackjackRules, DealerDecisions) {
    struct Case {
        int dealer, player;
        bool draws;
        std::string winState;
        std::string lastLine;
    };
    // Below 16 the dealer draws even when already ahead (15 against 4) or when the player is bust
    // (15 against 25). From 16 on the dealer draws only while behind a player who is not bust.
    // When both are over 21 the dealer wins.
    const Case cases[] = {
        {15, 25, true, "", "dealer draws because amount is less than 16."},
        {15, 4, true, "", "dealer draws because amount is less than 16."},
        {17, 20, true, "", "dealer draws because player has a higher score."},
        {20, 20, false, "draw", "dealer plays draw!"},
        {16, 16, false, "draw", "dealer plays draw!"},
        {21, 20, false, "loose", "dealer wins!"},
        {16, 11, false, "loose", "dealer wins!"},
        {18, 22, false, "loose", "player is bust! Dealer wins by default."},
        {22, 21, false, "win", "dealer is bust!"},
        {26, 7, false, "win", "dealer is bust!"},
        {23, 24, false, "loose", "dealer is bust but player too, dealer still wins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dealer " + std::to_string(c.dealer) + ", player " + std::to_string(c.player));
        DealerCall call = BlackjackRules::Decide(c.dealer, c.player);
        EXPECT_EQ(call.draws, c.draws);
        EXPECT_EQ(call.winState, c.winState);
        // Stops here on an empty log, because back() on an empty vector is undefined.
        ASSERT_FALSE(call.logLines.empty());
        EXPECT_EQ(call.logLines.back(), c.lastLine);
    }
}

}  // namespace
}  // namespace game
