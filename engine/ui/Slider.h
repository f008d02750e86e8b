#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class Image;

// A horizontal value bar: the fill image shows the value through its fillAmount, and the
// optional handle, a child of the slider, is anchored at the value's place. Pressing or
// dragging across the bar sets the value.
class Slider : public Component, public PointerHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;
    Ref<Image> fillImage;
    Ref<GameObject> handle;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;

    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

  private:
    float Constrain(float value) const;
    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    float value_ = 0;
};

}  // namespace engine
