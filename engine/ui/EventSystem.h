#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class PointerHandler;

// Turns the frame's pointer input into pointer events on the objects under it.
class EventSystem {
  public:
    static void Dispatch();
    // The driver presses and releases an object directly, wherever it lies.
    static void Press(GameObject& object);
    static void Release(GameObject& object);
    // The topmost object that catches the pointer at this canvas point.
    static GameObject* Hit(Vec2 point);
    static void Reset();
};

}  // namespace engine
