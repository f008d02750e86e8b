/*
 * Copies what source returns into the label, once on Awake so the first value shows early, then on
 * each LateUpdate.
 */
#include "game/minigames/shared/LiveText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void LiveText::Awake() {
    if (!label) {
        label = engine::RefTo(gameObject().GetComponent<engine::Label>());
    }
    LateUpdate();
}

void LiveText::LateUpdate() {
    if (label && source) {
        label->text = source();
    }
}

}  // namespace game
