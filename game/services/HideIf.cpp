/*
 * Shows or hides a control and the leaderboard icon by sign-in state, checked at about 0.1, 5.1
 * and 10.1 seconds after Start. Watch runs the checks once, and CheckLeaderBoardsAgain makes the
 * last one.
 */
#include "game/services/HideIf.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/services/PlayGamesScript.h"
#include "services/GameServices.h"

namespace game {
namespace {

// What the player sees follows the platform: after a scene load it still knows the player
// before this scene's component has heard so.
bool SignedIn() {
    return services::Games().IsAuthenticated();
}

bool SceneSignedIn() {
    PlayGamesScript* services = PlayGamesScript::Instance();
    return services && services->isLoggedin;
}

void ShowIcon(bool shown) {
    if (GameManager* game = GameManager::Instance()) {
        engine::SetActive(game->leaderboardIcon, shown);
    }
}

}  // namespace

void HideIf::Start() {
    StartRoutine(Watch());
}

engine::Routine HideIf::Watch() {
    co_await engine::WaitSeconds(0.1);
    // Without notSignedInRecheck the control is never hidden here, only shown at the second check.
    if (notSignedInRecheck && !SignedIn()) {
        engine::SetActive(hide, false);
    }
    co_await engine::WaitSeconds(5);
    if (SignedIn()) {
        engine::SetActive(hide, true);
        ShowIcon(true);
    }
    co_await engine::WaitSeconds(5);
    if (notSignedInRecheck) {
        CheckLeaderBoardsAgain();
    }
}

void HideIf::CheckLeaderBoardsAgain() {
    // Goes by this scene's own flag, so a login is asked for even when the platform already knows
    // the player.
    if (!SceneSignedIn()) {
        if (PlayGamesScript* services = PlayGamesScript::Instance()) {
            services->LogIn(true);
        }
    }
    // Read straight after the login request, so a sign-in that finishes later is not picked up by
    // this check.
    const bool signedIn = SignedIn();
    engine::SetActive(hide, signedIn);
    ShowIcon(signedIn);
}

}  // namespace game
