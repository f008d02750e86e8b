#pragma once

#include <cstdint>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One voice of a synthesised sound: advances its phase by the frequency it is given for each
// sample, so a frequency that changes from sample to sample sweeps without jumps.
class Oscillator {
  public:
    explicit Oscillator(Waveform waveform) : waveform_(waveform) {}

    // The next sample in -1..1 at the engine's sample rate.
    float Next(float frequencyHz);

  private:
    float Shape() const;
    float NextNoise();

    Waveform waveform_;
    double phase_ = 0.0;  // 0..1 through one period
    // Noise from a fixed seed, so a clip sounds the same on every run.
    std::uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace engine
