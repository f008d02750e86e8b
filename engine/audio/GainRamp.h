#pragma once

namespace engine {

// A gain that glides to a new value over a few milliseconds, so that volume steps (a mute
// toggle, a fade set once per frame) do not click.
class GainRamp {
  public:
    static constexpr int kRampFrames = 240;  // 5 ms at 48 kHz

    explicit GainRamp(float gain = 1.0f) : current_(gain), target_(gain) {}

    void SetTarget(float gain);
    // Goes to the target at once, for a sound that starts from silence anyway.
    void Jump();
    float Target() const { return target_; }

    // Still gliding to the target.
    bool Ramping() const { return framesLeft_ > 0; }

    // out[i] += in[i] * gain, the gain moving along the ramp.
    void MixInto(const float* in, float* out, int frames);
    // Moves along the ramp as MixInto would, for frames that are silent anyway.
    void Advance(int frames);

  private:
    float current_;
    float target_;
    float step_ = 0.0f;
    int framesLeft_ = 0;
};

}  // namespace engine
