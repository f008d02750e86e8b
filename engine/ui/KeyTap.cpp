/*
 * Turns a key press into a press and release of its object within one Update, if the hit at the
 * rectangle's centre is that object or a descendant.
 */
#include "engine/ui/KeyTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool KeyTap::Uncovered() const {
    const RectTransform& rect = gameObject().rect();
    Vec2 center = rect.localToWorld().Apply(rect.rectMin() + rect.size() * 0.5f);
    for (GameObject* hit = EventSystem::Hit(center); hit; hit = hit->parent()) {
        if (hit == &gameObject()) {
            return true;
        }
    }
    return false;
}

void KeyTap::Update() {
    if (key.empty() || !Input::GetKeyDown(key) || !Uncovered()) {
        return;
    }
    // Taken only after the checks, so a covered object leaves the key to others.
    Input::TakeKeyDown(key);
    EventSystem::Press(gameObject());
    EventSystem::Release(gameObject());
}

}  // namespace engine
