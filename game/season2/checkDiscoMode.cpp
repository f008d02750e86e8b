/*
 * Polls the disco flag each frame and tints the image black when `ee` is 1, otherwise white, at
 * two-thirds opacity.
 */
#include "game/season2/checkDiscoMode.h"

#include "engine/ui/Image.h"
#include "game/state/RunState.h"

namespace game {

void checkDiscoMode::Update() {
    if (engine::Image* image = Required(sprite, "sprite")) {
        const bool party = state::run.season2.ee == 1;
        image->color =
            (party ? engine::Color::Black() : engine::Color::White()).WithAlpha(2.0f / 3);
    }
}

}  // namespace game
