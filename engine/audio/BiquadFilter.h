#pragma once

namespace engine {

// A second-order low-pass or high-pass filter (Butterworth Q) from the well-known audio EQ
// cookbook formulas. Coefficients and state are doubles: at a 10 Hz cut-off the poles sit so
// close to the unit circle that float arithmetic would add audible noise.
class BiquadFilter {
  public:
    enum class Kind { LowPass, HighPass };

    BiquadFilter(Kind kind, float cutoffHz, int sampleRate);

    // Keeps the filter's state, so moving the cut-off while sound plays does not click.
    void SetCutoff(float cutoffHz);
    float Cutoff() const { return cutoffHz_; }

    void Process(float* samples, int frames);
    // Forgets past sound, for a filter that was bypassed for a while.
    void Reset();

  private:
    void ComputeCoefficients();

    Kind kind_;
    float cutoffHz_;
    int sampleRate_;
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace engine
