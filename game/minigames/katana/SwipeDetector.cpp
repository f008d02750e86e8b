#include "game/minigames/katana/SwipeDetector.h"

#include "engine/core/Input.h"
#include "game/minigames/katana/KatanaGameManager.h"

namespace game {

void SwipeDetector::Update() {
    if (engine::Input::TakeKeyDown("space")) {
        Slice();
    }
    if (engine::Input::GetMouseButtonDown()) {
        isSwiping = true;
        startPosition = engine::Input::mousePosition();
    }
    // A release whose press began before this scene has no start of its own here.
    if (engine::Input::GetMouseButtonUp() && isSwiping) {
        isSwiping = false;
        const float distance = (engine::Input::mousePosition() - startPosition).Length();
        if (distance > swipeThreshold) {
            Slice();
        }
    }
}

void SwipeDetector::Slice() {
    if (KatanaGameManager* manager = KatanaGameManager::Instance()) {
        manager->SliceGlimbos();
    }
}

}  // namespace game
