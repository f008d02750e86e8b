#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input. Mouse and touch are one pointer in canvas coordinates; keys are named
// in lower case ("h", "space", "escape", "return").
class Input {
  public:
    static bool GetMouseButtonDown() { return State().pressedThisFrame; }
    static bool GetMouseButtonUp() { return State().releasedThisFrame; }
    static bool GetMouseButton() { return State().held; }
    static Vec2 mousePosition() { return State().position; }
    static const std::vector<Touch>& touches() { return State().touches; }
    static int touchCount() { return static_cast<int>(State().touches.size()); }
    static bool GetKeyDown(const std::string& key) { return State().keysDown.contains(key); }
    // Notches the mouse wheel turned this frame, positive away from the player.
    static float mouseWheel() { return State().wheel; }
    // Answers for the key as GetKeyDown does and uses it up, so one press acts once: Escape
    // closes the panel on top, not also the one under it.
    static bool TakeKeyDown(const std::string& key) { return State().keysDown.erase(key) > 0; }

    // Fed by the backend at the start of each frame.
    static void BeginFrame();
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);
    static void KeyDown(const std::string& key);
    static void Wheel(float notches);
    static void Reset();

  private:
    struct InputState {
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        bool held = false;
        Vec2 position;
        std::vector<Touch> touches;
        std::set<std::string> keysDown;
        float wheel = 0;
    };
    static InputState& State();
};

}  // namespace engine
