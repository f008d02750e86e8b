#pragma once

namespace engine {

// Mixer volumes are in decibels: 0 dB is full level and kSilentDecibels or below is silence.
inline constexpr float kSilentDecibels = -80.0f;

float DecibelsToGain(float decibels);

}  // namespace engine
