#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/GainRamp.h"
#include "engine/audio/MixerGroup.h"

namespace engine {

class AudioMixer;

// Plays one clip into one mixer group. Made by AudioMixer::CreateSource; the mixer only
// holds it weakly, so dropping the last shared pointer silences it.
class AudioSource {
  public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    // Changing the clip stops the source, as a new clip starts from its beginning.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // 0..1; values outside are clamped, values that are not numbers are ignored.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Playback speed: 2 plays an octave higher in half the time. Clamped to kMinPitch..kMaxPitch.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }

    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    void SetGroup(MixerGroup group) { group_ = group; }
    MixerGroup Group() const { return group_; }

    // Starts the clip from its beginning (again, if it was playing).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

  private:
    friend class AudioMixer;

    explicit AudioSource(MixerGroup group) : group_(group) {}

    // Adds the next frames of the clip, at this source's volume, to bus. scratch holds at
    // least frames floats.
    void MixInto(float* bus, float* scratch, int frames);
    // Adds the clip resampled at the pitch, times gain, to out; returns how many frames it
    // added before the clip ended (all of them while it keeps playing).
    int Resample(float* out, int frames, float gain);
    void AddInside(const std::int16_t* samples, float gain, float* out, int frames);
    // The sample at the play position, in the clip's own 16-bit steps, for a position whose
    // next sample may lie past the end.
    float AtEdge(std::span<const std::int16_t> samples) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    MixerGroup group_;
    bool playing_ = false;
    double position_ = 0.0;  // in clip frames; double keeps long loops from drifting
    GainRamp gain_;
};

// Plays a source that a field may have left unset.
void Play(const std::shared_ptr<AudioSource>& source);

}  // namespace engine
