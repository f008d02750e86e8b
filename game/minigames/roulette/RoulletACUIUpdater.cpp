/*
 * Runs what the player sees of a roulette game: the bet labels, the change from betting board to
 * wheel, and the end screen. HideBoardAndDisplayRoullete starts a timed routine that has
 * RoulleteAC roll the ball, then polls that object's flags frame by frame to learn when the ball
 * has landed and whether a second chance is taken. DisplayEndscreen shows the outcome and starts
 * the routine that loads the home scene.
 */
#include "game/minigames/roulette/RoulletACUIUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/AbbrevationUtility.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/roulette/RoulleteAC.h"

namespace game {
namespace {

void FadeMusic(float seconds, bool fadeBackIn) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->FadeBgMusic(seconds, fadeBackIn, 0);
    }
}

// A null label is skipped, so callers can pass on the result of a lookup unchecked.
void SetText(engine::Label* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

// The base class decides who holds the instance; a refused claim is logged here and passed on as
// false.
bool RoulletACUIUpdater::Claim() {
    if (!Singleton::Claim()) {
        engine::Log::Warning(
            "Multiple instances of RoulletACUIUpdater detected. Destroying the duplicate.");
        return false;
    }
    return true;
}

void RoulletACUIUpdater::Start() {
    StartRoutine(HideSecondChanceSoon());
}

engine::Routine RoulletACUIUpdater::HideSecondChanceSoon() {
    co_await engine::WaitSeconds(0.1f);
    ShowSecondChance(false);
}

void RoulletACUIUpdater::UpdatePlayerBet(int bet) {
    SetText(Required(playerBet, "playerBet"), std::to_string(bet));
}

void RoulletACUIUpdater::UpdateBotBet(int bet) {
    SetText(Required(robotBet, "robotBet"), std::to_string(bet));
}

// Fewer bets than labels is accepted, and the surplus labels keep their text: 3 bets for 5 labels
// pass, 5 bets for 3 labels are refused.
bool RoulletACUIUpdater::ValidateInput(const std::vector<int>& bets, std::size_t labelCount,
                                       const std::string& labelName) {
    if (labelCount < bets.size()) {
        engine::Log::Error("More bets (" + std::to_string(bets.size()) + ") provided than " +
                           labelName + " available (" + std::to_string(labelCount) +
                           "). Check the configuration.");
    }
    return labelCount >= bets.size();
}

void RoulletACUIUpdater::UpdateLabels(const std::vector<engine::Ref<engine::Label>>& labels,
                                      const std::vector<int>& bets) {
    // Indexes labels by the number of bets, so ValidateInput must have passed for this list first.
    // A null label costs only its own entry.
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (engine::Label* label = labels[i].get()) {
            label->text = std::to_string(bets[i]);
        } else {
            engine::Log::Warning("Label at index " + std::to_string(i) +
                                 " is null. Skipping update.");
        }
    }
}

void RoulletACUIUpdater::UpdateBetLabels(const std::vector<int>& bets) {
    // Both lists are checked before either is written, so a refused update leaves the two sets of
    // labels as they were. If the first check fails, the second is not run or logged.
    if (ValidateInput(bets, betLabels.size(), "betLabels") &&
        ValidateInput(bets, betBoardLabels.size(), "betBoardLabels")) {
        UpdateLabels(betLabels, bets);
        UpdateLabels(betBoardLabels, bets);
    }
}

void RoulletACUIUpdater::Show(const engine::Ref<engine::Animator>& animator, const char* field,
                              bool shown) {
    if (engine::Animator* panel = Required(animator, field)) {
        // The two flags are set together and always opposite, so the animator is never asked to
        // show and hide at once.
        panel->SetBool("show", shown);
        panel->SetBool("hide", !shown);
    }
}

void RoulletACUIUpdater::ShowSecondChance(bool shown) {
    if (engine::GameObject* panel = Required(secondChance, "secondChance")) {
        panel->SetActive(shown);
    }
}

void RoulletACUIUpdater::ResetUI() {
    // Betting again: the last game's number would read as this one's.
    SetText(toWin.get(), "");
    SetText(prize.get(), "");
    Show(boardAnimator, "boardAnimator", true);
    Show(roulleteAnimator, "roulleteAnimator", false);
    ShowSecondChance(false);
}

void RoulletACUIUpdater::HideBoardAndDisplayRoullete() {
    StartRoutine(HideAndDisplayRoullete());
}

engine::Routine RoulletACUIUpdater::HideAndDisplayRoullete() {
    RoulleteAC* roulette = RoulleteAC::Instance();
    if (!roulette) {
        co_return;
    }
    // A Ref instead of the raw pointer, because the loops below test it after every frame's wait
    // and stop once the game is gone.
    engine::Ref<RoulleteAC> game = engine::RefTo(roulette);
    SetText(Required(toWin, "toWin"), AppLanguage::GetLanguageKeyString("prize"));
    SetText(Required(prize, "prize"), AbbrevationUtility::AbbreviateNumber(game->GetPrice()));
    Show(boardAnimator, "boardAnimator", false);
    co_await engine::WaitSeconds(2);
    Show(roulleteAnimator, "roulleteAnimator", true);
    co_await engine::WaitSeconds(1);
    co_await engine::WaitSeconds(3);
    // The roll comes 2 + 1 + 3 = 6 seconds after the board starts to hide, and 4 seconds after the
    // wheel starts to show.
    game->RollBall();
    FadeMusic(5.3f, true);
    // Waits on the flag, not a fixed time, so the number is read only after the roll is marked as
    // ended.
    while (game && !game->ballrollEnded) {
        co_await engine::NextFrame();
    }
    if (!game) {
        co_return;
    }
    // The label that showed the prize now shows the landed number, so its caption is cleared to
    // keep the number from reading as a prize.
    SetText(toWin.get(), "");
    SetText(prize.get(), std::to_string(game->GetLandedNumber()));
    if (engine::Label* shown = prize.get()) {
        if (auto* bounce = shown->gameObject().GetComponent<Bounce2d>()) {
            bounce->Bounce();
        }
    }
    co_await engine::WaitSeconds(2);
    // A win or a skip that is already set ends this loop before its first pass, and the offer is
    // never shown. Otherwise it stays up until one of the three flags changes.
    while (game && !(game->winner || game->skipSecondChance || game->secondChance)) {
        ShowSecondChance(true);
        co_await engine::NextFrame();
    }
    // When the second chance is taken, this routine ends without an end screen.
    if (game && !game->secondChance) {
        ShowSecondChance(false);
        DisplayEndscreen();
    }
}

void RoulletACUIUpdater::DisplayEndscreen() {
    RoulleteAC* roulette = RoulleteAC::Instance();
    if (engine::GameObject* screen = Required(endScreen, "endScreen")) {
        screen->SetActive(true);
    }
    FadeMusic(3, false);
    // A missing game counts as a loss, so a true value also guarantees that the pointer used for
    // the prize below is not null.
    const bool won = roulette && roulette->DidWin();
    SetText(Required(endscreenStatus, "endscreenStatus"),
            AppLanguage::GetLanguageKeyString(won ? "you win" : "too bad"));
    SetText(Required(endscreenWin, "endscreenWin"),
            won ? AbbrevationUtility::AbbreviateNumber(roulette->GetPrice()) : "0");
    PlaySound(won ? "firework" : "defeat");
    Show(roulleteAnimator, "roulleteAnimator", false);
    StartRoutine(AllFinished());
}

engine::Routine RoulletACUIUpdater::AllFinished() {
    RoulleteAC* roulette = RoulleteAC::Instance();
    // Read before the waits, since the raw pointer may no longer be valid after them.
    const bool secondGame = roulette && roulette->secondChance;
    co_await engine::WaitSeconds(5);
    // The end screen stays for 6 seconds after a first game and 5 after a second chance.
    if (!secondGame) {
        co_await engine::WaitSeconds(1);
    }
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

}  // namespace game
