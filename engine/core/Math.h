#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 gap = b - a;
    return gap.x * gap.x + gap.y * gap.y;
}
// A step of at most `maxStep` from `from` straight toward `to`, landing on it when near.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 gap = to - from;
    const float distance = gap.Length();
    return distance <= maxStep ? to : from + gap * (maxStep / distance);
}

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine RotateScale(float degrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Inverse() const;
    friend bool operator==(const Affine&, const Affine&) = default;
    friend Affine operator*(const Affine& m, const Affine& n);
};

}  // namespace engine
