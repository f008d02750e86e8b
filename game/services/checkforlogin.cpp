#include "game/services/checkforlogin.h"

#include "engine/core/GameObject.h"
#include "services/GameServices.h"

namespace game {

void checkforlogin::Update() {
    const bool signedIn = services::Games().IsAuthenticated();
    if (leaderboard && leaderboard->activeSelf() != signedIn) {
        leaderboard->SetActive(signedIn);
    }
}

}  // namespace game
