/*
 * Keeps the state of a blackjack table in one shared instance: both running totals, the stake, the
 * turn flags and references to the scene's labels and rows. Button presses and frame callbacks
 * come in as plain calls, while the card display and the reset are routines that can pause across
 * frames, so whatever must outlast a pause is held in the members.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Label;
}

namespace game {

class Bounce2d;
class CardUI;

// One hand of blackjack against the robot dealer: the stake, the deal, the dealer's turn
// and the end screen, then back to the main scene.
class GlimboJackManager : public engine::Singleton<GlimboJackManager> {
  public:
    static constexpr float kPlayButtonsY = 90;

    bool dealing = false;
    int dealerAmount = 0;
    int playerAmount = 0;
    bool waitingForPlayerInput = false;
    engine::Template cardTemplate;
    engine::Ref<engine::GameObject> gameCanvas;
    engine::Ref<engine::Label> playerScoreUItext;
    engine::Ref<engine::Label> dealerScoreUItext;
    int cardsOnTable = 0;
    engine::Ref<engine::GameObject> cardRow;
    engine::Ref<engine::GameObject> cardRowDealer;
    std::vector<engine::Ref<CardUI>> cardsInGame;
    bool dealerPickedCard = false;
    // A big integer, so a stake of any size is held without wrapping round.
    engine::BigInteger bet = 0;
    bool stakePlaced = false;
    // Three of the seven entries are the same symbol, so an even pick gives "card" three times in
    // seven and each letter once in seven.
    std::vector<std::string> Cards = {"card", "card", "card", "A", "J", "K", "Q"};
    bool playerStands = false;
    engine::Ref<engine::GameObject> betButtons;
    engine::Ref<engine::GameObject> playButtons;
    engine::Ref<engine::GameObject> endScreen;
    engine::Ref<engine::Label> winLooseText;
    engine::Ref<engine::Label> winAmountText;
    std::string winState;
    engine::Ref<Bounce2d> bounce2D;

    void Start() override;
    void Update() override;

    void BTN_PlaceBet(bool allIn);
    void BTN_Hit();
    void BTN_Stand();

    void DrawCard();
    void PlayerStands();
    void UpdatePlayerAmount();
    void UpdateDealerAmount();

  private:
    // Takes the caller's own list and returns nothing, so its result can only be left in that
    // list; pass a copy where the order must survive.
    static void Shuffle(std::vector<std::string>& list);
    static std::map<std::string, int> PickRandomCard(std::vector<std::string>& list);
    void GreyBetChoices();
    void SetupPlayButtons(bool show);
    void DealerCheckCards();
    void Settle(const std::string& outcome);
    // Squashes a total's label, shows `amount` and springs it back, then calls `after`.
    void PopTotal(engine::Label* label, int amount, std::function<void()> after);
    // The symbol is taken by value because a routine outlives the call that starts it, and a
    // reference could dangle after the first pause.
    engine::Routine SetCardUI(std::string symbol);
    engine::Routine ResetGame();
    void ClearTable();
    void ShowEndScreen();
};

}  // namespace game
