#pragma once

#include <vector>

#include "engine/audio/Tone.h"
#include "engine/audio/Wave.h"

namespace engine {

// Short looping music written as notes on a grid. The rendered clip is exactly one loop
// long; sound that runs past the end (a long note, a release) continues at the start, so the
// clip loops without a click at the seam.
class StepSequencer {
  public:
    // Values below 1 count as 1.
    StepSequencer(float beatsPerMinute, int stepsPerBeat, int stepCount);

    // An instrument plays its tone's waveform, volume and envelope; each note gives the pitch
    // and the length. A swept tone keeps its sweep, moved to the note's pitch (a kick drum).
    // Returns the track's number.
    int AddTrack(const Tone& instrument);
    // Refused (false) when the track or the step does not exist or the length is below 1.
    bool AddNote(int track, int step, int midiNote, int lengthInSteps = 1);

    float StepSeconds() const;
    float LoopSeconds() const { return StepSeconds() * static_cast<float>(stepCount_); }

    Wave Render() const;

  private:
    struct Note {
        int step;
        int midiNote;
        int lengthInSteps;
    };
    struct Track {
        Tone instrument;
        std::vector<Note> notes;
    };

    Tone NoteTone(const Tone& instrument, const Note& note) const;
    int StepFrame(int step) const;

    float beatsPerMinute_;
    int stepsPerBeat_;
    int stepCount_;
    std::vector<Track> tracks_;
};

}  // namespace engine
