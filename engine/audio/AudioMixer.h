#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/BiquadFilter.h"
#include "engine/audio/GainRamp.h"
#include "engine/audio/MixerGroup.h"

namespace engine {

// Mixes every playing source into one mono stream at AudioClip::kSampleRate. The groups
// Music, Effects and Disco have exposed volumes in decibels ("bgmusic", "fxs", "disco",
// -80..20, 0 by default); the master output passes a high-pass ("highpass", 10..22000 Hz,
// 10 by default) and a low-pass ("lowpass", same range, 22000 by default) filter; at those
// ends of the range a filter is left out.
// Runs on the main thread only: the output device pulls nothing, it is fed by Render.
class AudioMixer {
  public:
    AudioMixer();

    std::shared_ptr<AudioSource> CreateSource(MixerGroup group = MixerGroup::Master);

    // Unknown names and values that are not numbers are refused: false, and nothing changes.
    // Values outside a parameter's range are clamped, and GetFloat reports the clamped value.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // Writes the next frames of the mix, each in -1..1.
    void Render(float* out, int frames);
    // Plays on for a span of time and drops the sound, where there is nothing to hear it.
    // Steps longer than 10 seconds count as 10 seconds.
    void Advance(float seconds);

  private:
    static constexpr int kBlockFrames = 1024;
    static constexpr int kGroupCount = 4;

    struct Bus {
        float volumeDecibels = 0.0f;
        GainRamp gain;
        std::array<float, kBlockFrames> samples{};
        bool sounding = false;  // a source added to samples in this block
    };

    Bus* ExposedBus(std::string_view name);
    const Bus* ExposedBus(std::string_view name) const;
    BiquadFilter* ExposedFilter(std::string_view name);
    const BiquadFilter* ExposedFilter(std::string_view name) const;

    void RenderBlock(float* out, int frames);
    void MixSources(int frames);

    std::vector<std::weak_ptr<AudioSource>> sources_;
    std::array<Bus, kGroupCount> buses_;
    std::array<float, kBlockFrames> scratch_{};
    BiquadFilter highPass_;
    BiquadFilter lowPass_;
    double pendingFrames_ = 0.0;
};

}  // namespace engine
