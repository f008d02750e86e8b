#include "game/audio/MusicTracks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/audio/StepSequencer.h"
#include "engine/audio/Synth.h"
#include "game/audio/ClipShaping.h"

namespace game {

using engine::AudioClip;
using engine::StepSequencer;
using engine::Tone;
using engine::Wave;
using engine::Waveform;

namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;
// Leaves room for the sound effects on top.
constexpr float kPeak = 0.8f;

struct Note {
    int step;  // within the bar
    int midiNote;
    int length;
};

// Root, third and fifth around middle C's octave.
using Chord = std::array<int, 3>;
using Progression = std::array<Chord, kBars>;
using Melody = std::array<std::initializer_list<Note>, kBars>;

Tone Instrument(Waveform waveform, float volume, engine::Envelope envelope, float sweep = 1.0f) {
    return {.waveform = waveform,
            .startHz = 100.0f,
            .endHz = 100.0f * sweep,
            .volume = volume,
            .envelope = envelope};
}

// An instrument that dies away by itself needs its notes no longer than maxLength steps.
void AddMelody(StepSequencer& song, int track, const Melody& melody, int transpose = 0,
               int maxLength = kStepsPerBar) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (const Note& note : melody[bar]) {
            song.AddNote(track, bar * kStepsPerBar + note.step, note.midiNote + transpose,
                         std::min(note.length, maxLength));
        }
    }
}

// Root, root, fifth, root, two octaves down: a bass that walks with the chords.
void AddBass(StepSequencer& bar, const Chord& chord) {
    const int bass = bar.AddTrack(
        Instrument(Waveform::Triangle, 0.32f,
                   {.attack = 0.005f, .decay = 0.15f, .sustain = 0.6f, .release = 0.05f}));
    bar.AddNote(bass, 0, chord[0] - 24, 3);
    bar.AddNote(bass, 6, chord[0] - 24, 2);
    bar.AddNote(bass, 8, chord[2] - 24, 3);
    bar.AddNote(bass, 14, chord[0] - 12, 2);
}

// Soft chord stabs on the off-beats.
void AddChords(StepSequencer& bar, const Chord& chord) {
    const int stabs = bar.AddTrack(
        Instrument(Waveform::Sine, 0.08f,
                   {.attack = 0.005f, .decay = 0.1f, .sustain = 0.3f, .release = 0.04f}));
    for (int step : {2, 6, 10, 14}) {
        for (int note : chord) {
            bar.AddNote(stabs, step, note);
        }
    }
}

// Bass, chords and drums repeat bar after bar and no note of theirs runs past its bar: each
// distinct bar is rendered once and laid end to end, most of the cost of a track saved.
// Both tempos give bars of whole frames, so the copies stay on the grid.
StepSequencer OneBar(float beatsPerMinute) {
    return StepSequencer(beatsPerMinute, kStepsPerBeat, kStepsPerBar);
}

Wave Tiled(const Wave& bar) {
    return engine::Synth::Concat(std::vector<Wave>(kBars, bar));
}

Wave Accompaniment(float beatsPerMinute, const Progression& chords) {
    std::map<Chord, Wave> rendered;
    std::vector<Wave> bars;
    for (const Chord& chord : chords) {
        auto found = rendered.find(chord);
        if (found == rendered.end()) {
            StepSequencer bar = OneBar(beatsPerMinute);
            AddBass(bar, chord);
            AddChords(bar, chord);
            found = rendered.emplace(chord, bar.Render()).first;
        }
        bars.push_back(found->second);
    }
    return engine::Synth::Concat(bars);
}

void AddBeat(StepSequencer& song, float snareVolume) {
    // A sine that drops two octaves in a step: the kick.
    const int kick = song.AddTrack(
        Instrument(Waveform::Sine, 0.5f,
                   {.attack = 0.001f, .decay = 0.12f, .sustain = 0.0f, .release = 0.02f}, 0.33f));
    const int snare = song.AddTrack(
        Instrument(Waveform::Noise, snareVolume,
                   {.attack = 0.001f, .decay = 0.07f, .sustain = 0.0f, .release = 0.02f}));
    song.AddNote(kick, 0, 50);
    song.AddNote(kick, 8, 50);
    song.AddNote(snare, 4, 60);
    song.AddNote(snare, 12, 60);
}

void AddHats(StepSequencer& song, float volume, int every) {
    const int hats = song.AddTrack(
        Instrument(Waveform::Noise, volume,
                   {.attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f}));
    for (int step = 0; step < kStepsPerBar; step += every) {
        song.AddNote(hats, step, 60);
    }
}

// Sleigh bells: noise shaken on every eighth, with a high metallic tinkle on the off-beats.
void AddSleighBells(StepSequencer& song) {
    AddHats(song, 0.05f, 2);
    const int tinkle = song.AddTrack(
        Instrument(Waveform::Square, 0.025f,
                   {.attack = 0.001f, .decay = 0.05f, .sustain = 0.0f, .release = 0.01f}));
    for (int step = 2; step < kStepsPerBar; step += 4) {
        song.AddNote(tinkle, step, step % 8 == 2 ? 105 : 108);
    }
}

// A track's parts (melody, accompaniment, drums), each one slice of the work, mixed at the end.
using Part = std::function<Wave()>;

std::vector<Part> Parts(const StepSequencer& song, float beatsPerMinute, const Progression& chords,
                        const StepSequencer& drums) {
    return {[song] { return song.Render(); },
            [beatsPerMinute, chords] { return Accompaniment(beatsPerMinute, chords); },
            [drums] { return Tiled(drums.Render()); }};
}

Wave RenderAll(const std::vector<Part>& parts) {
    Wave mix;
    for (const Part& part : parts) {
        mix.Add(part());
    }
    return ClipShaping::Normalised(std::move(mix), kPeak);
}

// Synthesised between frames, a part at a time, once the track is first played: a run
// outside December never makes the festive one. Each part joins the mix as soon as it is
// made, so the mix and one part are the most held at once.
std::shared_ptr<const AudioClip> InSlices(std::vector<Part> parts) {
    auto mix = std::make_shared<Wave>();
    std::vector<AudioClip::Slice> slices;
    for (Part& part : parts) {
        slices.push_back([mix, part = std::move(part)] { mix->Add(part()); });
    }
    return AudioClip::InSlices(std::move(slices), [mix] {
        return ClipShaping::Normalised(std::move(*mix), kPeak).TakeSamples();
    });
}

// C major, a gentle bouncing tune on a plucked lead.
std::vector<Part> NormalParts() {
    const Progression chords{{{60, 64, 67},
                              {57, 60, 64},
                              {53, 57, 60},
                              {55, 59, 62},
                              {60, 64, 67},
                              {52, 55, 59},
                              {53, 57, 60},
                              {55, 59, 62}}};
    const Melody melody{{
        {{0, 76, 2}, {2, 79, 2}, {4, 84, 4}, {8, 79, 2}, {10, 76, 2}, {12, 79, 4}},
        {{0, 81, 4}, {4, 79, 2}, {6, 76, 2}, {8, 72, 4}, {12, 76, 4}},
        {{0, 77, 2}, {2, 81, 2}, {4, 84, 4}, {8, 81, 2}, {10, 77, 2}, {12, 81, 4}},
        {{0, 79, 6}, {6, 77, 2}, {8, 76, 2}, {10, 74, 2}, {12, 71, 4}},
        {{0, 76, 2}, {2, 79, 2}, {4, 84, 4}, {8, 86, 2}, {10, 88, 2}, {12, 84, 4}},
        {{0, 83, 4}, {4, 79, 4}, {8, 76, 4}, {12, 79, 4}},
        {{0, 81, 4}, {4, 84, 2}, {6, 81, 2}, {8, 77, 4}, {12, 81, 4}},
        {{0, 79, 4}, {4, 83, 2}, {6, 86, 2}, {8, 79, 8}},
    }};
    constexpr float kTempo = 120.0f;
    StepSequencer song(kTempo, kStepsPerBeat, kBars * kStepsPerBar);
    const int lead = song.AddTrack(
        Instrument(Waveform::Triangle, 0.22f,
                   {.attack = 0.005f, .decay = 0.45f, .sustain = 0.0f, .release = 0.05f}));
    AddMelody(song, lead, melody, 0, 4);
    StepSequencer drums = OneBar(kTempo);
    AddBeat(drums, 0.1f);
    AddHats(drums, 0.03f, 2);
    return Parts(song, kTempo, chords, drums);
}

// G major, brighter and quicker, on a glockenspiel over sleigh bells.
std::vector<Part> DecemberParts() {
    const Progression chords{{{55, 59, 62},
                              {52, 55, 59},
                              {48, 52, 55},
                              {50, 54, 57},
                              {55, 59, 62},
                              {52, 55, 59},
                              {57, 60, 64},
                              {50, 54, 57}}};
    const Melody melody{{
        {{0, 83, 2}, {2, 83, 2}, {4, 83, 4}, {8, 86, 2}, {10, 83, 2}, {12, 79, 4}},
        {{0, 79, 2}, {2, 81, 2}, {4, 83, 4}, {8, 76, 4}, {12, 79, 4}},
        {{0, 84, 2}, {2, 84, 2}, {4, 84, 4}, {8, 88, 2}, {10, 84, 2}, {12, 79, 4}},
        {{0, 81, 4}, {4, 78, 2}, {6, 81, 2}, {8, 86, 8}},
        {{0, 83, 2}, {2, 83, 2}, {4, 83, 4}, {8, 86, 2}, {10, 83, 2}, {12, 79, 4}},
        {{0, 79, 2}, {2, 83, 2}, {4, 88, 4}, {8, 86, 2}, {10, 83, 2}, {12, 79, 4}},
        {{0, 81, 2}, {2, 84, 2}, {4, 88, 4}, {8, 86, 2}, {10, 84, 2}, {12, 81, 4}},
        {{0, 78, 4}, {4, 81, 4}, {8, 86, 4}, {12, 84, 2}, {14, 81, 2}},
    }};
    constexpr float kTempo = 128.0f;
    StepSequencer song(kTempo, kStepsPerBeat, kBars * kStepsPerBar);
    const int glockenspiel = song.AddTrack(
        Instrument(Waveform::Sine, 0.2f,
                   {.attack = 0.002f, .decay = 0.35f, .sustain = 0.0f, .release = 0.05f}));
    AddMelody(song, glockenspiel, melody, 12, 4);
    StepSequencer drums = OneBar(kTempo);
    AddBeat(drums, 0.06f);
    AddSleighBells(drums);
    return Parts(song, kTempo, chords, drums);
}

}  // namespace

Wave MusicTracks::RenderNormal() {
    return RenderAll(NormalParts());
}

Wave MusicTracks::RenderDecember() {
    return RenderAll(DecemberParts());
}

std::shared_ptr<const AudioClip> MusicTracks::Normal() {
    static const auto track = InSlices(NormalParts());
    return track;
}

std::shared_ptr<const AudioClip> MusicTracks::December() {
    static const auto track = InSlices(DecemberParts());
    return track;
}

bool MusicTracks::IsDecemberPeriod(const engine::LocalDateTime& date) {
    return date.month == 12 && date.day > 4;
}

std::shared_ptr<const AudioClip> MusicTracks::ForToday() {
    return IsDecemberPeriod(engine::DeviceClock::Now()) ? December() : Normal();
}

}  // namespace game
