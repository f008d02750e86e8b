#pragma once

#include "engine/audio/BiquadFilter.h"
#include "engine/audio/Wave.h"

namespace game {

// Touches that the engine's tones lack: natural decays, filters that move, placing a sound
// later in time, and the last polish that every sound of the game gets.
class ClipShaping {
  public:
    // A struck resonance: a sine that starts at zero and halves its level every halfLife
    // seconds, with a short release at the end. Computed by recurrence, without a sine
    // a sample, so bells and plucks made of many partials stay cheap.
    static engine::Wave Ringing(float hz, float seconds, float volume, float halfLife);
    static engine::Wave Delayed(const engine::Wave& wave, float seconds);
    // Fades like a struck or plucked thing: halves its level every halfLife seconds.
    static engine::Wave Decaying(const engine::Wave& wave, float halfLife);
    // A filter whose cut-off glides from fromHz to toHz (evenly in pitch) over the wave.
    static engine::Wave Filtered(const engine::Wave& wave, engine::BiquadFilter::Kind kind,
                                 float fromHz, float toHz);
    // Scales to the given peak, and nothing else: a loop stays a seamless loop.
    static engine::Wave Normalised(engine::Wave wave, float peak);
    // Scales to the given peak and fades the first and last milliseconds, so a filter's
    // tail or a wave caught mid-swing never clicks.
    static engine::Wave Finished(const engine::Wave& wave, float peak);
};

}  // namespace game
