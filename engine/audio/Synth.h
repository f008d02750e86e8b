#pragma once

#include <vector>

#include "engine/audio/Tone.h"
#include "engine/audio/Wave.h"

namespace engine {

// Makes the game's sounds at start-up, so it ships without sound files.
class Synth {
  public:
    static Wave MakeTone(const Tone& tone);
    static Wave Silence(float seconds);
    // Plays the waves at once; as long as the longest.
    static Wave Mix(const std::vector<Wave>& waves);
    // Plays the waves one after the other.
    static Wave Concat(const std::vector<Wave>& waves);
    // The frequency of a MIDI note number: 69 is A4 at 440 Hz, 60 is middle C.
    static float NoteHz(int midiNote);
};

}  // namespace engine
