/*
 * Loads the main scene on request until HideButton withdraws that option and slides the button out
 * of view.
 */
#include "game/minigames/shared/LeaveBTN.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/arcade/SceneLoader.h"
#include "game/core/VariableReader.h"

namespace game {

void LeaveBTN::Leave() {
    if (hidden) {
        return;
    }
    if (VariableReader* store = VariableReader::Instance()) {
        store->VARS_Settmp_Glimbos(0, true);
    }
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

void LeaveBTN::HideButton() {
    // Set before the object is checked, so Leave is refused during the half-second slide and even
    // when no button is wired.
    hidden = true;
    if (!leaveBTN) {
        return;
    }
    engine::RectTransform& rect = leaveBTN->rect();
    const float localY = rect.localToParent().Apply({0, 0}).y;
    engine::Tween::AnchorPos(rect, {engine::RectTransform::kCanvasSize.x + 50, localY}, 0.5f,
                             engine::Ease::InOutExpo);
}

}  // namespace game
