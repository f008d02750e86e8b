#pragma once

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/Math.h"

namespace engine {

// Box2D is tuned for bodies of about one unit, so the canvas is simulated at this scale.
inline constexpr float kPixelsPerUnit = 100;

inline b2Vec2 ToPhysics(Vec2 canvas) {
    return {canvas.x / kPixelsPerUnit, canvas.y / kPixelsPerUnit};
}
inline Vec2 ToCanvas(b2Vec2 world) {
    return {world.x * kPixelsPerUnit, world.y * kPixelsPerUnit};
}
inline float ToRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float ToDegrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine
