/*
 * Gathers pointer, key and wheel events into one shared state that game code reads during the
 * frame. BeginFrame must come before the frame's events, as it clears presses, releases, keys and
 * wheel; the held flag and position carry over. A press replaces the touch list, so there is at
 * most one touch, with finger id 0.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

Input::InputState& Input::State() {
    static InputState state;
    return state;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.pressedThisFrame = false;
    state.releasedThisFrame = false;
    state.keysDown.clear();
    state.wheel = 0;
    // An ended touch can be read in the frame it ended and goes at the next.
    std::erase_if(state.touches,
                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
    }
}

void Input::PointerDown(Vec2 position) {
    InputState& state = State();
    state.pressedThisFrame = true;
    state.held = true;
    state.position = position;
    state.touches = {Touch{0, position, TouchPhase::Began}};
}

void Input::PointerMove(Vec2 position) {
    InputState& state = State();
    state.position = position;
    for (Touch& touch : state.touches) {
        touch.position = position;
        // A touch that began this frame stays Began when it also moves, so its start is not
        // missed.
        if (touch.phase != TouchPhase::Began) {
            touch.phase = TouchPhase::Moved;
        }
    }
}

void Input::PointerUp(Vec2 position) {
    InputState& state = State();
    state.releasedThisFrame = true;
    state.held = false;
    state.position = position;
    for (Touch& touch : state.touches) {
        touch.position = position;
        touch.phase = TouchPhase::Ended;
    }
}

void Input::KeyDown(const std::string& key) {
    State().keysDown.insert(key);
}

void Input::Wheel(float notches) {
    State().wheel += notches;
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
