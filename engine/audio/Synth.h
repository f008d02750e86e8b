#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

namespace engine {

// Makes the game's sounds at start-up, so it ships without sound files.
class Synth {
  public:
    static AudioClip MakeTone(const Tone& tone);
    static AudioClip Silence(float seconds);
    // Plays the clips at once; as long as the longest.
    static AudioClip Mix(const std::vector<AudioClip>& clips);
    // Plays the clips one after the other.
    static AudioClip Concat(const std::vector<AudioClip>& clips);
    // The frequency of a MIDI note number: 69 is A4 at 440 Hz, 60 is middle C.
    static float NoteHz(int midiNote);
};

}  // namespace engine
