#pragma once

#include <array>

// What both fortune wheels share: twelve equal sectors, and a spin of five whole turns
// clockwise plus the drawn sector's offset, eased in and out.
namespace game::wheel {

inline constexpr int kSectors = 12;
inline constexpr float kFullTurns = 1800;

// The offsets a spin draws from: 30, 60, ..., 360 degrees.
std::array<float, kSectors> SectorOffsets();
// Where a spin by `offset` degrees comes to rest, clockwise and so negative.
float FinalAngle(float offset);
// Quintic smootherstep of u, clamped to [0, 1].
float Smootherstep(float u);

}  // namespace game::wheel
