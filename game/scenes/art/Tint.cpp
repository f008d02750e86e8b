/*
 * Walks a picture's objects and overwrites the tint of each image found, so repeated calls don't
 * add up.
 */
#include "game/scenes/art/Tint.h"

#include "engine/ui/Image.h"

namespace game::kit {

void TintPicture(engine::GameObject& picture, engine::Color tint) {
    picture.VisitSubtree(false, [&tint](const engine::GameObject& part) {
        if (auto* image = part.GetComponent<engine::Image>()) {
            image->tint = tint;
        }
    });
}

}  // namespace game::kit
