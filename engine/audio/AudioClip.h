#pragma once

#include <span>
#include <vector>

namespace engine {

// A sound in memory: mono float samples in -1..1 at the engine's one sample rate, which the
// mixer and the output device share, so playing a clip needs no rate conversion.
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;

    AudioClip() = default;
    explicit AudioClip(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::span<const float> Samples() const { return samples_; }
    int FrameCount() const { return static_cast<int>(samples_.size()); }
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

  private:
    std::vector<float> samples_;
};

}  // namespace engine
