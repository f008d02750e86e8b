/*
 * Asks the platform every frame whether the player is signed in and switches the button only when
 * its state differs.
 */
#include "game/services/checkforlogin.h"

#include "engine/core/GameObject.h"
#include "services/GameServices.h"

namespace game {

void checkforlogin::Update() {
    engine::GameObject* button = Required(leaderboard, "leaderboard");
    const bool signedIn = services::Games().IsAuthenticated();
    if (button && button->activeSelf() != signedIn) {
        button->SetActive(signedIn);
    }
}

}  // namespace game
