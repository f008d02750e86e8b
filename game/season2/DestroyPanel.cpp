/*
 * Closes a panel by destroying its object, or by deactivating it for reuse.
 */
#include "game/season2/DestroyPanel.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyPanel::DestroyMe() {
    engine::Destroy(&gameObject());
}

void DestroyPanel::DisableMe() {
    gameObject().SetActive(false);
}

}  // namespace game
