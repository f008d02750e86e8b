#pragma once

namespace engine {

// Attack, decay, sustain and release shaping a sound's level. The release sits inside the
// sound's length, so every shaped sound starts and ends at zero and never clicks.
struct Envelope {
    float attack = 0.005f;  // seconds from 0 to full level
    float decay = 0.0f;     // seconds from full level down to sustain
    float sustain = 1.0f;   // level held after the decay, 0..1
    float release = 0.01f;  // seconds down to 0 at the end

    // The level at time t into a sound lasting length seconds.
    float LevelAt(float t, float length) const;
};

}  // namespace engine
