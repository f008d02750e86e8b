/*
 * Turns decibels into a linear amplitude factor: -20 dB gives 0.1.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
