#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Fires the moment the pointer goes down on it: for things the player taps fast, where
// waiting for the release would feel late.
class TapArea : public Component, public PointerHandler {
  public:
    Event<> onTap;

    void OnPointerDown(const PointerEvent&) override {
        if (isActiveAndEnabled()) {
            onTap.Invoke();
        }
    }
};

}  // namespace engine
