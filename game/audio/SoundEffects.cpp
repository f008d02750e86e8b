/*
 * Synthesises the game's named sounds from code, with no recorded samples. Small helpers build
 * tones and noise and then shape, filter and delay them; the recipes layer the results with
 * Synth::Mix and pass the mix through Done, which sets the final peak. A constexpr table pairs
 * each public name with its recipe, and the lookup, the name list and the rendering all read that
 * table, so they cannot disagree. Nothing is cached here: each Make call runs its recipe again.
 * Inside a recipe the order matters, since decay and filters go on a layer before it is delayed
 * and mixed.
 */
#include "game/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/audio/Synth.h"
#include "game/audio/ClipShaping.h"

namespace game {

using engine::Envelope;
using engine::Synth;
using engine::Wave;
using engine::Waveform;
using Kind = engine::BiquadFilter::Kind;

namespace {

// Gives the recipes a short positional form of MakeTone. Pitch runs from fromHz to toHz over the
// given seconds, and leaving out the envelope passes a default Envelope.
Wave Sweep(Waveform waveform, float fromHz, float toHz, float seconds, float volume,
           Envelope envelope = {}) {
    return Synth::MakeTone({.waveform = waveform,
                            .startHz = fromHz,
                            .endHz = toHz,
                            .seconds = seconds,
                            .volume = volume,
                            .envelope = envelope});
}

// Equal start and end frequencies turn the sweep into a held pitch.
Wave Steady(Waveform waveform, float hz, float seconds, float volume, Envelope envelope = {}) {
    return Sweep(waveform, hz, hz, seconds, volume, envelope);
}

// Noise has no pitch, so both ends of the sweep are passed as 0 Hz.
Wave Noise(float seconds, float volume, Envelope envelope = {}) {
    return Steady(Waveform::Noise, 0.0f, seconds, volume, envelope);
}

// Lays a decay over the whole wave, on top of any envelope it already has. The half-life is in
// seconds: the 0.035 s tone in Click has 0.006, so it passes through nearly six half-lives before
// it ends.
Wave Struck(const Wave& wave, float halfLife) {
    return ClipShaping::Decaying(wave, halfLife);
}

// Apply this last to a layer. Were Struck put around a delayed wave, the decay would run during
// the silence: a bang delayed by 0.4 s with a half-life of 0.18 s would lose over two half-lives
// before it began.
Wave At(float seconds, const Wave& wave) {
    return ClipShaping::Delayed(wave, seconds);
}

// High-pass then low-pass leaves what lies between, so lowHz must be below highHz. Each cutoff is
// passed twice, as start and end, which keeps it still; recipes that want a moving cutoff call
// Filtered themselves.
Wave Band(const Wave& wave, float lowHz, float highHz) {
    return ClipShaping::Filtered(ClipShaping::Filtered(wave, Kind::HighPass, lowHz, lowHz),
                                 Kind::LowPass, highHz, highHz);
}

// Takes the edge off bright waveforms, such as square waves, with one fixed low-pass cutoff.
Wave Softened(const Wave& wave, float cutoffHz) {
    return ClipShaping::Filtered(wave, Kind::LowPass, cutoffHz, cutoffHz);
}

// One component of a struck tone, given relative to the note, so the same table serves any pitch,
// volume and half-life.
struct Partial {
    float ratio, level, life;  // life: a share of the sound's half-life
};

Wave Partials(float hz, float seconds, float volume, float halfLife,
              std::span<const Partial> partials) {
    std::vector<Wave> layers;
    for (const Partial& partial : partials) {
        layers.push_back(ClipShaping::Ringing(hz * partial.ratio, seconds, volume * partial.level,
                                              halfLife * partial.life));
    }
    return Synth::Mix(layers);
}

// The odd harmonics of a triangle wave, the higher ones dying sooner: a soft mallet.
Wave Pluck(int midiNote, float seconds, float volume, float halfLife) {
    // The levels follow the triangle wave's 1/n² rule: 1/9 is about 0.11 and 1/25 is 0.04.
    constexpr std::array<Partial, 3> kPartials{
        {{1.0f, 1.0f, 1.0f}, {3.0f, 0.11f, 0.5f}, {5.0f, 0.04f, 0.3f}}};
    return Partials(Synth::NoteHz(midiNote), seconds, volume, halfLife, kPartials);
}

// Partials above the fundamental that are not whole multiples, each fading faster than the
// one below: what makes a ding sound like metal.
Wave Bell(int midiNote, float seconds, float volume, float halfLife) {
    // The life column falls from 1 to 0.25, so the strike starts bright and the tail is left to
    // the fundamental.
    constexpr std::array<Partial, 4> kPartials{
        {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.6f}, {2.76f, 0.22f, 0.4f}, {5.4f, 0.08f, 0.25f}}};
    return Partials(Synth::NoteHz(midiNote), seconds, volume, halfLife, kPartials);
}

// A square-wave bleep, for the robots.
Wave Bleep(int midiNote, float seconds, float volume, float halfLife) {
    // With a half-life longer than the note, the decay hardly shows: the robot tunes use 0.2 for
    // notes of about 0.1 s, which keeps them flat and mechanical.
    return Struck(Steady(Waveform::Square, Synth::NoteHz(midiNote), seconds, volume,
                         {.attack = 0.003f, .release = 0.02f}),
                  halfLife);
}

using NoteMaker = Wave (*)(int midiNote, float seconds, float volume, float halfLife);

// Starts note i at i * spacing, counted from zero. Notes overlap when noteSeconds exceeds spacing.
// A recipe that adds something after the run places it by hand, often at count * spacing, so
// changing the spacing or the number of notes means changing that time too.
Wave Arpeggio(NoteMaker make, std::initializer_list<int> notes, float spacing, float noteSeconds,
              float volume, float halfLife) {
    std::vector<Wave> layers;
    float start = 0.0f;
    for (int note : notes) {
        layers.push_back(At(start, make(note, noteSeconds, volume, halfLife)));
        start += spacing;
    }
    return Synth::Mix(layers);
}

// Last step of each recipe in the table. Volumes used earlier set the balance between layers and
// may add up to more than 1; the peak given here ranges from 0.35 for Wind to 0.85 for Boom.
Wave Done(const Wave& wave, float peak) {
    return ClipShaping::Finished(wave, peak);
}

// A falling sine gives the body and a 12 ms burst of high noise gives the tick at its front.
// Attacks are well under a millisecond to keep the onset sharp.
Wave Click() {
    return Done(Synth::Mix({Struck(Sweep(Waveform::Sine, 2400.0f, 1300.0f, 0.035f, 1.0f,
                                         {.attack = 0.0005f, .release = 0.004f}),
                                   0.006f),
                            Struck(Band(Noise(0.012f, 0.5f, {.attack = 0.0003f, .release = 0.003f}),
                                        3000.0f, 9000.0f),
                                   0.003f)}),
                0.6f);
}

// The big Glimbo: a round, juicy bloop with a little snap on top.
Wave Tap() {
    // The triangle runs exactly an octave above the sine, 1240 to 560 Hz over 620 to 280, but
    // lasts 0.08 s against 0.14, so it colours only the start.
    return Done(Synth::Mix({Struck(Sweep(Waveform::Sine, 620.0f, 280.0f, 0.14f, 1.0f,
                                         {.attack = 0.002f, .release = 0.02f}),
                                   0.045f),
                            Struck(Sweep(Waveform::Triangle, 1240.0f, 560.0f, 0.08f, 0.25f,
                                         {.attack = 0.001f, .release = 0.01f}),
                                   0.02f),
                            Struck(Band(Noise(0.01f, 0.3f, {.attack = 0.0005f, .release = 0.004f}),
                                        1500.0f, 5000.0f),
                                   0.002f)}),
                0.75f);
}

// Both layers rise by the same ratio, an octave apart, so they are heard as one springy tone.
Wave Bounce() {
    const Envelope soft{.attack = 0.008f, .release = 0.04f};
    return Done(
        Synth::Mix({Struck(Sweep(Waveform::Sine, 200.0f, 420.0f, 0.2f, 1.0f, soft), 0.08f),
                    Struck(Sweep(Waveform::Triangle, 400.0f, 840.0f, 0.15f, 0.15f, soft), 0.05f)}),
        0.55f);
}

// Three stages: a low thump with a noise burst at zero, a bell at 0.04 s, and a second bell four
// semitones higher at 0.09 s, while the first still rings.
Wave Buy() {
    const Wave drawer = Struck(Sweep(Waveform::Sine, 180.0f, 90.0f, 0.08f, 0.6f), 0.03f);
    const Wave ka = Struck(
        Band(Noise(0.05f, 1.0f, {.attack = 0.001f, .release = 0.02f}), 2500.0f, 8000.0f), 0.01f);
    return Done(Synth::Mix({drawer, ka, At(0.04f, Bell(96, 0.6f, 0.8f, 0.12f)),
                            At(0.09f, Bell(100, 0.6f, 0.6f, 0.12f))}),
                0.7f);
}

Wave EquipHat() {
    // The cutoff climbs from 500 to 4000 Hz, so the noise brightens as it passes. The notes start
    // at 0.12 s and overlap its second half.
    const Wave swoosh = ClipShaping::Filtered(Noise(0.25f, 0.3f, {.attack = 0.1f, .release = 0.1f}),
                                              Kind::LowPass, 500.0f, 4000.0f);
    return Done(
        Synth::Mix({swoosh, At(0.12f, Arpeggio(Pluck, {79, 84, 88}, 0.06f, 0.25f, 0.6f, 0.07f))}),
        0.65f);
}

// Coins dropping onto a pile, each a little higher.
Wave GlimbosAdded() {
    // Each coin is a note with a quieter, shorter one five semitones above it. The five coins
    // start at 0, 0.065, 0.13, 0.195 and 0.26 s and ring over one another.
    std::vector<Wave> coins;
    float start = 0.0f;
    for (int note : {88, 91, 95, 96, 100}) {
        coins.push_back(
            At(start,
               Synth::Mix({ClipShaping::Ringing(Synth::NoteHz(note), 0.18f, 1.0f, 0.04f),
                           ClipShaping::Ringing(Synth::NoteHz(note + 5), 0.12f, 0.5f, 0.025f)})));
        start += 0.065f;
    }
    return Done(Synth::Mix(coins), 0.65f);
}

// A band of noise makes the flick, and a faint falling sine under it adds a little weight.
Wave Card() {
    return Done(Synth::Mix({Struck(Band(Noise(0.07f, 1.0f, {.attack = 0.001f, .release = 0.03f}),
                                        1200.0f, 6000.0f),
                                   0.015f),
                            Struck(Sweep(Waveform::Sine, 300.0f, 150.0f, 0.05f, 0.3f), 0.01f)}),
                0.5f);
}

// The notes start at 0, 0.09, 0.18 and 0.27 s, so the bell lands together with the last one, an
// octave above it.
Wave Win() {
    return Done(Synth::Mix({Arpeggio(Pluck, {72, 76, 79, 84}, 0.09f, 0.4f, 1.0f, 0.12f),
                            At(0.27f, Bell(96, 0.4f, 0.25f, 0.1f))}),
                0.7f);
}

// A sad little trombone: three steps down and a long sagging note.
Wave Loose() {
    // Each short note lasts 0.22 s in a 0.24 s step, which leaves a small gap between them.
    const Envelope held{.attack = 0.02f, .release = 0.05f};
    std::vector<Wave> notes;
    float start = 0.0f;
    for (int note : {67, 66, 65}) {
        const float hz = Synth::NoteHz(note);
        notes.push_back(At(start, Sweep(Waveform::Triangle, hz, hz * 0.98f, 0.22f, 1.0f, held)));
        start += 0.24f;
    }
    // Starts at 0.72 s, after three steps. The 0.94 factor sags about a semitone, where the
    // earlier notes sag by only a third of one.
    const float last = Synth::NoteHz(64);
    notes.push_back(
        At(start, Sweep(Waveform::Triangle, last, last * 0.94f, 0.6f, 1.0f,
                        {.attack = 0.02f, .decay = 0.3f, .sustain = 0.5f, .release = 0.25f})));
    return Done(Softened(Synth::Mix(notes), 3000.0f), 0.6f);
}

// The same note twice, neither up nor down.
Wave Draw() {
    return Done(Arpeggio(Pluck, {76, 76}, 0.16f, 0.25f, 1.0f, 0.08f), 0.55f);
}

// The low-pass goes over the finished run, so all three bleeps are dulled alike.
Wave RobotWin() {
    return Done(Softened(Arpeggio(Bleep, {72, 79, 84}, 0.08f, 0.09f, 1.0f, 0.2f), 2500.0f), 0.45f);
}

Wave RobotLoose() {
    const Wave sag = Sweep(Waveform::Square, Synth::NoteHz(60), Synth::NoteHz(48), 0.3f, 1.0f,
                           {.attack = 0.005f, .decay = 0.3f, .sustain = 0.0f, .release = 0.05f});
    return Done(Softened(Synth::Mix({Arpeggio(Bleep, {84, 79, 72}, 0.09f, 0.1f, 1.0f, 0.2f),
                                     At(0.27f, sag)}),
                         2000.0f),
                0.45f);
}

// One chip knock. It skips Done because it is only a layer: MoveChip mixes two of them and sets
// the peak once.
Wave Clack() {
    return Synth::Mix(
        {Struck(Band(Noise(0.02f, 1.0f, {.attack = 0.0005f, .release = 0.01f}), 1800.0f, 5000.0f),
                0.004f),
         Struck(Steady(Waveform::Sine, 1100.0f, 0.03f, 0.4f), 0.006f)});
}

Wave MoveChip() {
    return Done(Synth::Mix({Clack(), At(0.035f, Clack())}), 0.55f);
}

// The same buzz twice: 0.11 s of sound, then 0.03 s of silence before the repeat at 0.14. The sine
// sits an octave below the square.
Wave Error() {
    const Envelope blunt{.attack = 0.004f, .release = 0.02f};
    const Wave buzz = Synth::Mix(
        {Softened(Steady(Waveform::Square, Synth::NoteHz(55), 0.11f, 1.0f, blunt), 1500.0f),
         Steady(Waveform::Sine, Synth::NoteHz(43), 0.11f, 0.6f, blunt)});
    return Done(Synth::Mix({buzz, At(0.14f, buzz)}), 0.5f);
}

// Three quick notes at 0, 0.1 and 0.2 s lead to the chord at 0.3. The chord's notes last 0.9 s, so
// the sound runs to about 1.2 s.
Wave Victory() {
    const Wave chord = Synth::Mix({Pluck(84, 0.9f, 1.0f, 0.3f), Pluck(88, 0.9f, 0.5f, 0.3f),
                                   Pluck(79, 0.9f, 0.5f, 0.3f), Bell(96, 0.6f, 0.3f, 0.15f)});
    return Done(
        Synth::Mix({Arpeggio(Pluck, {72, 76, 79}, 0.1f, 0.18f, 1.0f, 0.1f), At(0.3f, chord)}),
        0.75f);
}

// The low pair enters at 0.54 s, after three steps of 0.18. Both voices slide down two semitones
// and so stay an octave apart.
Wave Defeat() {
    const Envelope held{.attack = 0.01f, .decay = 0.4f, .sustain = 0.4f, .release = 0.3f};
    const Wave low = Synth::Mix(
        {Sweep(Waveform::Triangle, Synth::NoteHz(55), Synth::NoteHz(53), 0.7f, 1.0f, held),
         Sweep(Waveform::Sine, Synth::NoteHz(43), Synth::NoteHz(41), 0.7f, 0.5f, held)});
    return Done(
        Synth::Mix({Arpeggio(Pluck, {67, 64, 60}, 0.18f, 0.22f, 1.0f, 0.12f), At(0.54f, low)}),
        0.65f);
}

// A rising whistle fills the first 0.4 s, and the noise and the low thump both start as it ends.
// Change the whistle's length and both 0.4 delays, and the crackle times, must move with it.
Wave Firework() {
    std::vector<Wave> layers{
        Sweep(Waveform::Sine, 900.0f, 2600.0f, 0.4f, 0.25f, {.attack = 0.05f, .release = 0.05f}),
        At(0.4f,
           Struck(ClipShaping::Filtered(Noise(0.9f, 1.0f, {.attack = 0.002f, .release = 0.2f}),
                                        Kind::LowPass, 3000.0f, 400.0f),
                  0.18f)),
        At(0.4f, Struck(Sweep(Waveform::Sine, 120.0f, 45.0f, 0.4f, 0.8f), 0.1f))};
    // Crackles after the bang, at uneven gaps.
    constexpr std::array<float, 9> kCrackles{0.55f, 0.6f, 0.68f, 0.71f, 0.8f,
                                             0.87f, 0.9f, 0.99f, 1.08f};
    // Crackle times count from the start of the whole sound, not from the bang. The last one, at
    // 1.08 s, still falls within the bang's noise, which runs to 1.3.
    for (float at : kCrackles) {
        layers.push_back(At(at, Struck(Band(Noise(0.015f, 0.5f), 3000.0f, 10000.0f), 0.003f)));
    }
    return Done(Synth::Mix(layers), 0.75f);
}

// A sine dropping from 180 to 55 Hz carries the blow; the short dulled noise is the contact.
Wave Whack() {
    return Done(
        Synth::Mix(
            {Struck(Sweep(Waveform::Sine, 180.0f, 55.0f, 0.15f, 1.0f,
                          {.attack = 0.001f, .release = 0.03f}),
                    0.04f),
             Struck(Softened(Noise(0.04f, 0.6f, {.attack = 0.0005f, .release = 0.01f}), 2500.0f),
                    0.01f)}),
        0.75f);
}

// The rising octave starts at 0.28 s, after four steps of 0.07, and begins on the note the run
// ended on.
Wave VictoryRobot() {
    const Wave rise = Sweep(Waveform::Square, Synth::NoteHz(84), Synth::NoteHz(96), 0.25f, 0.8f,
                            {.attack = 0.005f, .decay = 0.2f, .sustain = 0.3f, .release = 0.05f});
    return Done(Softened(Synth::Mix({Arpeggio(Bleep, {72, 76, 79, 84}, 0.07f, 0.08f, 1.0f, 0.2f),
                                     At(0.28f, rise)}),
                         3000.0f),
                0.45f);
}

// Powering down: a buzz that sinks and dulls.
Wave DefeatRobot() {
    // Decay to a sustain of zero takes 0.8 s, the full length of both sweeps, so loudness falls
    // together with pitch. The square keeps an octave below the saw.
    const Envelope fading{.attack = 0.005f, .decay = 0.8f, .sustain = 0.0f, .release = 0.1f};
    return Done(
        Synth::Mix({ClipShaping::Filtered(Sweep(Waveform::Saw, 520.0f, 60.0f, 0.8f, 1.0f, fading),
                                          Kind::LowPass, 3000.0f, 400.0f),
                    Softened(Sweep(Waveform::Square, 260.0f, 30.0f, 0.8f, 0.3f, fading), 1500.0f)}),
        0.5f);
}

Wave Sliced() {
    // Both cutoffs climb, moving the band from 800-3000 Hz up to 4000-12000 Hz. The high-pass must
    // stay under the low-pass along the way, or little would be left to hear.
    const Wave swish = ClipShaping::Filtered(
        ClipShaping::Filtered(
            Noise(0.2f, 1.0f, {.attack = 0.03f, .decay = 0.17f, .sustain = 0.0f, .release = 0.02f}),
            Kind::HighPass, 800.0f, 4000.0f),
        Kind::LowPass, 3000.0f, 12000.0f);
    const Wave ring =
        Struck(Steady(Waveform::Sine, 3300.0f, 0.25f, 0.25f, {.attack = 0.01f}), 0.05f);
    return Done(Synth::Mix({swish, At(0.05f, ring)}), 0.6f);
}

// Two tones an octave apart share one envelope, so they sound as a single beep.
Wave Countdown() {
    const Envelope beep{.attack = 0.003f, .decay = 0.1f, .sustain = 0.6f, .release = 0.04f};
    return Done(Synth::Mix({Steady(Waveform::Sine, Synth::NoteHz(81), 0.16f, 1.0f, beep),
                            Steady(Waveform::Triangle, Synth::NoteHz(93), 0.16f, 0.15f, beep)}),
                0.6f);
}

// Its top note is an octave above Countdown's main tone and it lasts 0.5 s against 0.16, which
// sets the final signal apart from the ticks.
Wave CountdownEnd() {
    const Envelope go{.attack = 0.003f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f};
    return Done(Synth::Mix({Steady(Waveform::Sine, Synth::NoteHz(93), 0.5f, 1.0f, go),
                            Steady(Waveform::Triangle, Synth::NoteHz(88), 0.5f, 0.4f, go),
                            Steady(Waveform::Sine, Synth::NoteHz(81), 0.5f, 0.4f, go)}),
                0.7f);
}

// One cry: its start within the clip and its length in seconds, and the pitch it glides between.
struct MonkeyCall {
    float at, fromHz, toHz, seconds;
};

// Each cry is a triangle glide with a quieter sine at twice its frequency throughout. Softening
// and peak are applied once, to the mix of all the cries.
Wave MonkeyCalls(std::span<const MonkeyCall> calls) {
    const Envelope voiced{.attack = 0.02f, .release = 0.05f};
    std::vector<Wave> voices;
    for (const MonkeyCall& call : calls) {
        voices.push_back(
            At(call.at, Synth::Mix({Sweep(Waveform::Triangle, call.fromHz, call.toHz, call.seconds,
                                          1.0f, voiced),
                                    Sweep(Waveform::Sine, call.fromHz * 2.0f, call.toHz * 2.0f,
                                          call.seconds, 0.3f, voiced)})));
    }
    return Done(Softened(Synth::Mix(voices), 2500.0f), 0.6f);
}

// "Ooh ooh aah aah".
Wave Monkey() {
    // The first two cries glide up and the last two glide down. Each ends before the next starts:
    // the first stops at 0.14 s and the second begins at 0.17.
    constexpr std::array<MonkeyCall, 4> kCalls{{{0.0f, 420.0f, 620.0f, 0.14f},
                                                {0.17f, 440.0f, 660.0f, 0.14f},
                                                {0.36f, 760.0f, 540.0f, 0.2f},
                                                {0.6f, 780.0f, 520.0f, 0.22f}}};
    return MonkeyCalls(kCalls);
}

// A quick chatter that rises: "ee-ee-ee-aah!".
Wave Monkey2() {
    // Three short rising cries 0.1 s apart, then a longer one that falls from 980 to 560 Hz.
    constexpr std::array<MonkeyCall, 4> kCalls{{{0.0f, 700.0f, 900.0f, 0.08f},
                                                {0.1f, 720.0f, 940.0f, 0.08f},
                                                {0.2f, 760.0f, 980.0f, 0.08f},
                                                {0.32f, 980.0f, 560.0f, 0.3f}}};
    return MonkeyCalls(kCalls);
}

// The boom event's win: a deep blast with a crackling tail.
Wave Boom() {
    // The sine falls to 35 Hz while the noise's cutoff closes from 2500 to 250 Hz, so the blast
    // darkens as it fades.
    return Done(Synth::Mix({Struck(Sweep(Waveform::Sine, 140.0f, 35.0f, 0.9f, 1.0f), 0.25f),
                            Struck(ClipShaping::Filtered(
                                       Noise(1.2f, 0.9f, {.attack = 0.002f, .release = 0.3f}),
                                       Kind::LowPass, 2500.0f, 250.0f),
                                   0.3f)}),
                0.85f);
}

// The boom event opens: a siren that climbs twice.
Wave BoomEvent() {
    // The first climb ends at 0.35 s and the second starts at 0.4, reaching 1300 Hz instead of
    // 1100.
    const Envelope held{.attack = 0.02f, .release = 0.05f};
    return Done(
        Softened(Synth::Mix({Sweep(Waveform::Square, 500.0f, 1100.0f, 0.35f, 0.6f, held),
                             At(0.4f, Sweep(Waveform::Square, 500.0f, 1300.0f, 0.4f, 0.6f, held))}),
                 3500.0f),
        0.6f);
}

// Katana time is offered: a blade drawn, ringing.
Wave Katana() {
    // The long 0.25 s attack makes the noise swell towards the bell, which enters at 0.3 s, just
    // before the noise ends.
    const Wave draw =
        Band(Noise(0.35f, 0.8f, {.attack = 0.25f, .release = 0.05f}), 2500.0f, 9000.0f);
    return Done(Synth::Mix({draw, At(0.3f, Bell(100, 0.8f, 0.6f, 0.25f))}), 0.6f);
}

// Christmas wind, looped under the music: a soft band of noise that swells and dies.
Wave Wind() {
    // The slow fades at both ends let one pass of the loop meet the next while the noise is faint.
    return Done(Band(Noise(1.9f, 0.5f, {.attack = 0.7f, .release = 0.7f}), 250.0f, 900.0f), 0.35f);
}

// Eight bells 0.045 s apart: the last starts at 0.315 s, and the shimmer lies under nearly the
// whole run.
Wave Special() {
    const Wave shimmer =
        Band(Noise(0.6f, 0.08f, {.attack = 0.2f, .release = 0.3f}), 6000.0f, 12000.0f);
    return Done(
        Synth::Mix({Arpeggio(Bell, {84, 86, 88, 91, 93, 96, 98, 100}, 0.045f, 0.3f, 1.0f, 0.08f),
                    shimmer}),
        0.6f);
}

// The sweep lasts 0.3 s and the bells start at 0.25, so the two overlap. At 0.03 s apart, the four
// bells are heard as a rolled chord.
Wave SpecialIap() {
    std::vector<Wave> layers{
        Sweep(Waveform::Sine, 300.0f, 1200.0f, 0.3f, 0.4f, {.attack = 0.1f, .release = 0.1f})};
    float start = 0.25f;
    for (int note : {84, 88, 91, 95}) {
        layers.push_back(At(start, Bell(note, 0.55f, 0.5f, 0.15f)));
        start += 0.03f;
    }
    return Done(Synth::Mix(layers), 0.65f);
}

// Two bells, the second four semitones lower, entering while the first still rings.
Wave Notification() {
    return Done(Synth::Mix({Bell(88, 0.5f, 1.0f, 0.12f), At(0.16f, Bell(84, 0.6f, 1.0f, 0.15f))}),
                0.6f);
}

// A cabinet arriving in the hall.
Wave Jingle() {
    // Enters at 0.66 s, which is six notes of 0.11. The low note 60 has the longest half-life and
    // outlasts the others.
    const Wave ending = Synth::Mix(
        {Pluck(91, 0.5f, 1.0f, 0.2f), Pluck(84, 0.5f, 0.5f, 0.2f), Pluck(60, 0.5f, 0.6f, 0.25f)});
    return Done(Synth::Mix({Arpeggio(Pluck, {72, 76, 79, 76, 84, 88}, 0.11f, 0.2f, 1.0f, 0.1f),
                            At(0.66f, ending)}),
                0.7f);
}

// Ties a public name to the function that renders it. The names are string literals, so the views
// stay valid for the whole run.
struct Recipe {
    std::string_view name;
    Wave (*make)();
};

// The size must match the rows. Too small does not compile; too large leaves rows with an empty
// name and a null function, which a lookup of "" would find. Helpers such as Clack have no row and
// cannot be requested.
constexpr std::array<Recipe, 33> kRecipes{{
    {"click", Click},
    {"tap", Tap},
    {"bounce", Bounce},
    {"buy", Buy},
    {"equip_hat", EquipHat},
    {"glimbos_added", GlimbosAdded},
    {"card", Card},
    {"win", Win},
    {"loose", Loose},
    {"draw", Draw},
    {"robot_win", RobotWin},
    {"robot_loose", RobotLoose},
    {"move_chip", MoveChip},
    {"error", Error},
    {"victory", Victory},
    {"defeat", Defeat},
    {"firework", Firework},
    {"whack", Whack},
    {"victory_robot", VictoryRobot},
    {"defeat_robot", DefeatRobot},
    {"sliced", Sliced},
    {"countdown", Countdown},
    {"countdown_end", CountdownEnd},
    {"monkey", Monkey},
    {"monkey2", Monkey2},
    {"boom", Boom},
    {"boom_event", BoomEvent},
    {"katana", Katana},
    {"wind", Wind},
    {"special", Special},
    {"special_iap", SpecialIap},
    {"notification", Notification},
    {"jingle", Jingle},
}};

// Built at compile time from kRecipes, in the same order, so a new row shows up in Names without a
// second list to maintain.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        names[i] = kRecipes[i].name;
    }
    return names;
}();

}  // namespace

// The span points at static data and stays valid for the whole run.
std::span<const std::string_view> SoundEffects::Names() {
    return kNames;
}

namespace {

// Linear search with an exact, case-sensitive match; the first row wins if a name appears twice.
// The pointer refers to the static table, so callers may keep it.
const Recipe* FindRecipe(std::string_view name) {
    const auto found = std::find_if(kRecipes.begin(), kRecipes.end(),
                                    [name](const Recipe& recipe) { return recipe.name == name; });
    return found == kRecipes.end() ? nullptr : &*found;
}

}  // namespace

bool SoundEffects::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

// An unknown name gives nullopt and not an empty wave, so callers can tell it from a sound.
std::optional<Wave> SoundEffects::Make(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        return std::nullopt;
    }
    return recipe->make();
}

}  // namespace game
