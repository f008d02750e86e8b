/*
 * Builds, inverts and composes 2D affine maps.
 */
#include "engine/core/Math.h"

#include <numbers>

namespace engine {

Affine Affine::RotateScale(float degrees, Vec2 scale) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    // Scale comes first, then rotation: with scale 1, 90 degrees takes (1, 0) to (0, 1).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
}

// A map that flattens the plane has no inverse and gives the all-zero map, which sends every point
// to the origin.
Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (det == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset undoes the old one after the inverse scaling: for scale 2 and tx 6, ia is 0.5
    // and the offset -3, so 1 goes to 8 and back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The product applies n first, then m.
Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace engine
