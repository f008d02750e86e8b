#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;
};

// Components that react to the pointer implement this; the event goes to the topmost
// object under the pointer and bubbles up to the nearest handler.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
};

}  // namespace engine
