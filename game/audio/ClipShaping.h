#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/BiquadFilter.h"

namespace game {

// Touches that the engine's tones lack: natural decays, filters that move, placing a sound
// later in time, and the last polish that every sound of the game gets.
class ClipShaping {
  public:
    // A struck resonance: a sine that starts at zero and halves its level every halfLife
    // seconds, with a short release at the end. Computed by recurrence, without a sine
    // a sample, so bells and plucks made of many partials stay cheap.
    static engine::AudioClip Ringing(float hz, float seconds, float volume, float halfLife);
    static engine::AudioClip Delayed(const engine::AudioClip& clip, float seconds);
    // Fades like a struck or plucked thing: halves its level every halfLife seconds.
    static engine::AudioClip Decaying(const engine::AudioClip& clip, float halfLife);
    // A filter whose cut-off glides from fromHz to toHz (evenly in pitch) over the clip.
    static engine::AudioClip Filtered(const engine::AudioClip& clip,
                                      engine::BiquadFilter::Kind kind, float fromHz, float toHz);
    // Scales to the given peak, and nothing else: a loop stays a seamless loop.
    static engine::AudioClip Normalised(const engine::AudioClip& clip, float peak);
    // Scales to the given peak and fades the first and last milliseconds, so a filter's
    // tail or a wave caught mid-swing never clicks.
    static engine::AudioClip Finished(const engine::AudioClip& clip, float peak);
};

}  // namespace game
