#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"

namespace engine {

// What Synth::MakeTone renders: one waveform, swept from startHz to endHz (evenly in
// pitch), shaped by an envelope.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float seconds = 0.2f;
    float volume = 0.5f;
    Envelope envelope{};
};

}  // namespace engine
