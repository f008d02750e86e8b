/*
 * Turns pointer events into a held flag and a click, and tints the image from that flag and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

const Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
const Color kDisabledTint{0.62f, 0.62f, 0.62f, 0.55f};

}  // namespace

void Button::Awake() {
    if (!targetGraphic) {
        targetGraphic = RefTo(gameObject().GetComponent<Image>());
    }
    ShowState();
}

void Button::LateUpdate() {
    // interactable is a public field that can change without a call, so it is checked each frame;
    // losing it drops the press for good, even if it returns.
    pressed_ = pressed_ && interactable;
    ShowState();
}

void Button::OnDisable() {
    Unpress();
}

void Button::ShowState() {
    if (Image* image = targetGraphic.get()) {
        image->tint = !interactable ? kDisabledTint : pressed_ ? kPressedTint : Color::White();
    }
}

void Button::Unpress() {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) {
        return;
    }
    pressed_ = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    Unpress();
}

void Button::OnPointerClick(const PointerEvent&) {
    // Checked again because the button may have been disabled since the press.
    if (interactable && isActiveAndEnabled()) {
        onClick.Invoke();
    }
}

}  // namespace engine
