#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A sound in memory: mono float samples in -1..1 at the engine's one sample rate, which the
// mixer and the output device share, so playing a clip needs no rate conversion. A deferred
// clip is synthesised the first time its samples or length are asked for, or earlier by the
// warm-up between frames (ClipWarmup).
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;
    using Render = std::function<std::vector<float>()>;

    AudioClip() = default;
    explicit AudioClip(std::vector<float> samples) : samples_(std::move(samples)) {}
    static std::shared_ptr<const AudioClip> Deferred(Render render);

    std::span<const float> Samples() const {
        Prepare();
        return samples_;
    }
    int FrameCount() const { return static_cast<int>(Samples().size()); }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }

    // The samples moved out, synthesised first if need be.
    std::vector<float> TakeSamples() && {
        Prepare();
        return std::move(samples_);
    }

    bool ready() const { return !render_; }
    // Synthesises a deferred clip now; nothing for a clip that has its samples.
    void Prepare() const;

  private:
    // Game code runs on the main thread only, so the first use may fill these in place.
    mutable std::vector<float> samples_;
    mutable Render render_;
};

}  // namespace engine
