#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

namespace {

// Rises from 0 at start to 1 over duration; a zero duration is an instant step.
float Ramp(float t, float duration) {
    return duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

float Envelope::LevelAt(float t, float length) const {
    const float attackLevel = Ramp(t, attack);
    const float decayLevel = 1.0f - (1.0f - sustain) * Ramp(t - attack, decay);
    // A product rather than a switch of phases: a release that begins during the attack
    // still falls smoothly.
    const float releaseLevel = Ramp(length - t, release);
    return attackLevel * decayLevel * releaseLevel;
}

}  // namespace engine
