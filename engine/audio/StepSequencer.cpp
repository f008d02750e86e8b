/*
 * Renders notes on a step grid into one loop of samples. AddTrack hands out the index that AddNote
 * checks and files notes under; Render then synthesises each note through Synth and adds it into a
 * shared buffer at the frame of its step.
 */
#include "engine/audio/StepSequencer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {

StepSequencer::StepSequencer(float beatsPerMinute, int stepsPerBeat, int stepCount)
    : beatsPerMinute_(std::max(beatsPerMinute, 1.0f)),
      stepsPerBeat_(std::max(stepsPerBeat, 1)),
      stepCount_(std::max(stepCount, 1)) {}

int StepSequencer::AddTrack(const Tone& instrument) {
    tracks_.push_back({instrument, {}});
    return static_cast<int>(tracks_.size()) - 1;
}

bool StepSequencer::AddNote(int track, int step, int midiNote, int lengthInSteps) {
    const bool valid = track >= 0 && track < static_cast<int>(tracks_.size()) && step >= 0 &&
                       step < stepCount_ && lengthInSteps >= 1;
    if (valid) {
        tracks_[track].notes.push_back({step, midiNote, lengthInSteps});
    }
    return valid;
}

float StepSequencer::StepSeconds() const {
    // At 120 beats per minute and 4 steps per beat a step lasts 0.125 s.
    return 60.0f / beatsPerMinute_ / static_cast<float>(stepsPerBeat_);
}

// Rounds the step's absolute time instead of adding up rounded step lengths, so rounding errors do
// not pile up along the loop.
int StepSequencer::StepFrame(int step) const {
    return static_cast<int>(
        std::lround(static_cast<double>(step) * StepSeconds() * AudioClip::kSampleRate));
}

Tone StepSequencer::NoteTone(const Tone& instrument, const Note& note) const {
    Tone tone = instrument;
    tone.startHz = Synth::NoteHz(note.midiNote);
    // Scales the sweep by the instrument's own ratio: one falling from 150 to 50 Hz, played at 60
    // Hz, ends at 20 Hz. A start of 0 has no ratio, so the note stays steady.
    tone.endHz = instrument.startHz > 0.0f ? tone.startHz * instrument.endHz / instrument.startHz
                                           : tone.startHz;
    tone.seconds = StepSeconds() * static_cast<float>(note.lengthInSteps);
    return tone;
}

Wave StepSequencer::Render() const {
    // At least one frame, as the wrap below takes a remainder by the loop's size.
    const int loopFrames = std::max(StepFrame(stepCount_), 1);
    std::vector<float> loop(static_cast<std::size_t>(loopFrames), 0.0f);
    for (const Track& track : tracks_) {
        for (const Note& note : track.notes) {
            const Wave sound = Synth::MakeTone(NoteTone(track.instrument, note));
            const int start = StepFrame(note.step);
            const std::span<const float> samples = sound.Samples();
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // In a loop of 1000 frames, sample 150 of a note starting at 900 lands on frame
                // 50.
                loop[(start + i) % loop.size()] += samples[i];
            }
        }
    }
    return Wave(std::move(loop));
}

}  // namespace engine
