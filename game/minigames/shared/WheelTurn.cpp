/*
 * Computes the numbers of a wheel spin: the possible offsets, the resting angle and the easing
 * between.
 */
#include "game/minigames/shared/WheelTurn.h"

#include <algorithm>

namespace game::wheel {

std::array<float, kSectors> SectorOffsets() {
    std::array<float, kSectors> offsets{};
    for (int i = 0; i < kSectors; ++i) {
        offsets[i] = 30.0f * float(i + 1);
    }
    return offsets;
}

// An offset of 30 gives -1830: five whole turns, then one sector more.
float FinalAngle(float offset) {
    return -(offset + kFullTurns);
}

float Smootherstep(float u) {
    const float t = std::clamp(u, 0.0f, 1.0f);
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace game::wheel
