/*
 * Swaps the picture object under an image, clearing the old children first so that pictures do not
 * pile up.
 */
#include "game/costumes/CostumePicture.h"

namespace game {

void ShowCostumePicture(engine::GameObject& image, const engine::Template& picture) {
    for (engine::GameObject* drawn : image.children()) {
        engine::Destroy(drawn);
    }
    if (picture) {
        engine::Instantiate(picture, &image);
    }
    image.SetActive(bool(picture));
}

}  // namespace game
