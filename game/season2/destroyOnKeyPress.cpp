/*
 * Destroys its own object in the frame the S key goes down.
 */
#include "game/season2/destroyOnKeyPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace game {

void destroyOnKeyPress::Update() {
    if (engine::Input::GetKeyDown("s")) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
