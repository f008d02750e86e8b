#pragma once

#include <string>
#include <vector>

namespace game {

// What the dealer does with a total of `dealer` against the player's `player`.
struct DealerCall {
    bool draws = false;                 // takes another card
    std::string winState;               // "win", "loose" or "draw" once decided, else ""
    std::vector<std::string> logLines;  // said in this order
};

// The table's rules, free of the scene: card values and the dealer's decisions.
class BlackjackRules {
  public:
    static constexpr int kLimit = 21;
    static constexpr int kDealerStandsOn = 16;

    // The value of a drawn entry; `numberCard` is the roll a "card" entry shows (4 to 9).
    // An ace counts 11 only as the first card of a hand.
    static int CardValue(const std::string& entry, int numberCard, int cardsOnTable);
    // What the card shows: the number for a number card, else the entry itself.
    static std::string Symbol(const std::string& entry, int value);

    static DealerCall Decide(int dealer, int player);
};

}  // namespace game
