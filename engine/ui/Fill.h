#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

enum class GradientDirection {
    Vertical,    // `color` at the top, `to` at the bottom
    Horizontal,  // `color` at the left, `to` at the right
};

// The paint of a shape: one colour, or a two-colour gradient across a local box.
struct Fill {
    Color color = Color::White();
    std::optional<Color> to;
    GradientDirection direction = GradientDirection::Vertical;
    Vec2 min;  // the box the gradient spans, in the shape's local space
    Vec2 max;

    static Fill Solid(Color color) { return {color, std::nullopt, {}, {}, {}}; }
    static Fill Gradient(Color from, Color to, GradientDirection direction, Vec2 min, Vec2 max) {
        return {from, to, direction, min, max};
    }

    Color At(Vec2 local) const;
};

}  // namespace engine
