#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Image;

// Calls its listeners when pressed and released on it. While held it is drawn a little
// smaller (its rectangle, and so where it catches the pointer, stays) and its image darkens;
// when not interactable the image greys and clicks do nothing.
class Button : public Component, public PointerHandler {
  public:
    static constexpr float kPressedScale = 0.94f;

    Event<> onClick;
    bool interactable = true;
    // The image that shows the state; the object's own Image when not set.
    Ref<Image> targetGraphic;

    bool pressed() const { return pressed_; }
    // How much smaller the renderer draws the button and its children now.
    float drawScale() const { return pressed_ ? kPressedScale : 1; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

  private:
    void ShowState();
    void Unpress();

    bool pressed_ = false;
};

}  // namespace engine
