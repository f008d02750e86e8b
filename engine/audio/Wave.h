#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A sound being made: mono float samples at AudioClip::kSampleRate. Layers may add up past
// -1..1 here; a finished sound is scaled into that range and kept as an AudioClip.
class Wave {
  public:
    Wave() = default;
    explicit Wave(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::span<const float> Samples() const { return samples_; }
    int FrameCount() const { return static_cast<int>(samples_.size()); }
    float Length() const { return static_cast<float>(FrameCount()) / AudioClip::kSampleRate; }

    std::vector<float> TakeSamples() && { return std::move(samples_); }

    // Plays another wave at once, from the start: this one grows to the longer of the two.
    void Add(const Wave& other);

  private:
    std::vector<float> samples_;
};

}  // namespace engine
