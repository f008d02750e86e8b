/*
 * Gives a fill's colour at a local point from how far the point lies across the gradient's box.
 */
#include "engine/ui/Fill.h"

#include <algorithm>

namespace engine {

Color Fill::At(Vec2 local) const {
    if (!to) {
        return color;
    }
    bool vertical = direction == GradientDirection::Vertical;
    float span = vertical ? max.y - min.y : max.x - min.x;
    // Vertical gradients start at max.y: in a box from 0 to 10, y = 8 gives t = 0.2.
    float along = vertical ? max.y - local.y : local.x - min.x;
    // A box without extent gives the first colour and avoids dividing by zero.
    float t = span > 0 ? std::clamp(along / span, 0.0f, 1.0f) : 0;
    return {Lerp(color.r, to->r, t), Lerp(color.g, to->g, t), Lerp(color.b, to->b, t),
            Lerp(color.a, to->a, t)};
}

}  // namespace engine
