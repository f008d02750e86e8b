#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The roulette table's screen: the numbers on the wheel and the board, both bettors'
// numbers, the sequence from closed bets to the ball's result, the second-chance panel,
// the end screen and the way home.
class RoulletACUIUpdater : public engine::Singleton<RoulletACUIUpdater> {
  public:
    std::vector<engine::Ref<engine::Label>> betLabels;
    std::vector<engine::Ref<engine::Label>> betBoardLabels;
    engine::Ref<engine::Label> playerBet;
    engine::Ref<engine::Label> robotBet;
    engine::Ref<engine::Label> toWin;
    engine::Ref<engine::Label> prize;  // bounced through the Bounce2d on its object
    engine::Ref<engine::Animator> boardAnimator;
    engine::Ref<engine::Animator> roulleteAnimator;
    engine::Ref<engine::GameObject> endScreen;
    engine::Ref<engine::Label> endscreenStatus;
    engine::Ref<engine::Label> endscreenWin;
    engine::Ref<engine::GameObject> secondChance;

    void Start() override;

    void UpdatePlayerBet(int bet);
    void UpdateBotBet(int bet);
    void UpdateBetLabels(const std::vector<int>& bets);
    void ResetUI();
    void HideBoardAndDisplayRoullete();
    void DisplayEndscreen();

  protected:
    bool Claim() override;

  private:
    static bool ValidateInput(const std::vector<int>& bets, std::size_t labelCount,
                              const std::string& labelName);
    static void UpdateLabels(const std::vector<engine::Ref<engine::Label>>& labels,
                             const std::vector<int>& bets);
    void Show(const engine::Ref<engine::Animator>& animator, const char* field, bool shown);
    void ShowSecondChance(bool shown);
    engine::Routine HideSecondChanceSoon();
    engine::Routine HideAndDisplayRoullete();
    engine::Routine AllFinished();
};

}  // namespace game
