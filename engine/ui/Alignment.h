#pragma once

namespace engine {

// Where content sits inside a rectangle: top, middle or bottom row, left, centre or right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

// With y up: 0 for bottom, 0.5 for middle, 1 for top.
inline float VerticalFraction(Alignment alignment) {
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
