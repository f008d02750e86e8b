/*
 * Copies the claimed flag onto its objects every frame, so they also hide if it clears.
 */
#include "game/season2/xmasCheck.h"

#include "engine/core/GameObject.h"
#include "game/state/RunState.h"

namespace game {

void xmasCheck::Update() {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(state::run.season2.xmasrewardClaimed);
        }
    }
}

}  // namespace game
