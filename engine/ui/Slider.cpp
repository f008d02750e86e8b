/*
 * Turns a number in a range into a fill amount and a handle anchor, and pointer positions back
 * into that number. Presses and drags run through FollowPointer to SetValue, the one path here
 * that notifies listeners; LateUpdate applies the range again and shows the result without telling
 * them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

float Slider::Constrain(float value) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    // NaN would pass straight through clamp, so it becomes the low end, as do both infinities.
    value = std::clamp(std::isfinite(value) ? value : low, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    ShowValue();
}

void Slider::SetValue(float value) {
    float previous = value_;
    SetValueWithoutNotify(value);
    if (value_ != previous) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // A reversed range works too: from 10 to 0, the value 4 gives (4 - 10) / -10 = 0.6. An empty
    // range gives 0 rather than a division by zero.
    return span == 0 ? 0 : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::ShowValue() {
    float t = normalizedValue();
    if (Image* fill = fillImage.get()) {
        fill->fillAmount = t;
    }
    if (GameObject* knob = handle.get()) {
        knob->rect().anchorMin.x = knob->rect().anchorMax.x = t;
        knob->rect().anchoredPosition.x = 0;
    }
}

void Slider::LateUpdate() {
    // The range may have changed since the value was set.
    value_ = Constrain(value_);
    ShowValue();
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!interactable) {
        return;
    }
    Vec2 local = rect().localToWorld().Inverse().Apply(event.position);
    float width = rect().size().x;
    float t = width > 0 ? std::clamp((local.x - rect().rectMin().x) / width, 0.0f, 1.0f) : 0;
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

}  // namespace engine
