/*
 * Stateless rules that turn a drawn entry into points and two totals into the dealer's next step,
 * so Decide can be asked again after each dealer card.
 */
#include "game/minigames/blackjack/BlackjackRules.h"

namespace game {

int BlackjackRules::CardValue(const std::string& entry, int numberCard, int cardsOnTable) {
    if (entry == "card") {
        return numberCard;
    }
    if (entry == "A") {
        return cardsOnTable > 0 ? 1 : 11;
    }
    return 10;
}

std::string BlackjackRules::Symbol(const std::string& entry, int value) {
    return entry == "card" ? std::to_string(value) : entry;
}

DealerCall BlackjackRules::Decide(int dealer, int player) {
    // The order of checks matters: a dealer on 12 still draws against a busted player's 25, and
    // the player's bust counts only once the dealer has reached 16.
    if (dealer > kLimit) {
        if (player > kLimit) {
            return {false,
                    "loose",
                    {"dealer is bust!", "dealer is bust but player too, dealer still wins"}};
        }
        return {false, "win", {"dealer is bust!"}};
    }
    if (dealer < kDealerStandsOn) {
        return {true, "", {"dealer draws because amount is less than 16."}};
    }
    if (player > kLimit) {
        return {false, "loose", {"player is bust! Dealer wins by default."}};
    }
    if (player > dealer) {
        // Standing is not final while behind: 18 against 20 draws, 18 against 18 ends level.
        return {true, "", {"dealer draws because player has a higher score."}};
    }
    if (player == dealer) {
        return {false, "draw", {"dealer plays draw!"}};
    }
    return {false, "loose", {"dealer wins!"}};
}

}  // namespace game
