#include "game/services/HideIf.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/services/PlayGamesScript.h"

namespace game {
namespace {

bool SignedIn() {
    PlayGamesScript* services = PlayGamesScript::Instance();
    return services && services->isLoggedin;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShowIcon(bool shown) {
    if (GameManager* game = GameManager::Instance()) {
        Show(game->leaderboardIcon, shown);
    }
}

}  // namespace

void HideIf::Start() {
    StartRoutine(Watch());
}

engine::Routine HideIf::Watch() {
    co_await engine::WaitSeconds(0.1);
    if (notSignedInRecheck && !SignedIn()) {
        Show(hide, false);
    }
    co_await engine::WaitSeconds(5);
    if (SignedIn()) {
        Show(hide, true);
        ShowIcon(true);
    }
    co_await engine::WaitSeconds(5);
    if (notSignedInRecheck) {
        CheckLeaderBoardsAgain();
    }
}

void HideIf::CheckLeaderBoardsAgain() {
    const bool signedIn = SignedIn();
    if (!signedIn) {
        if (PlayGamesScript* services = PlayGamesScript::Instance()) {
            services->LogIn(true);
        }
    }
    Show(hide, signedIn);
    ShowIcon(signedIn);
}

}  // namespace game
