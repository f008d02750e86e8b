#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A finished sound in memory: mono 16-bit samples at the engine's one sample rate, which the
// mixer and the output device share, so playing a clip needs no rate conversion. 16 bits take
// half the memory of floats and keep the rounding 96 dB below full scale, far under anything a
// player could hear. A deferred clip is synthesised the first time its samples or length are
// asked for, or earlier by the warm-up between frames (ClipWarmup). A clip made in slices (a
// long one, such as music) is not made by playing it: its source waits while the warm-up
// makes it a slice a frame.
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;
    // A stored sample of kFullScale plays as 1, -kFullScale as -1.
    static constexpr float kFullScale = 32767.0f;
    using Render = std::function<std::vector<float>()>;
    using Slice = std::function<void()>;

    AudioClip() = default;
    // Float samples in -1..1, rounded to the nearest step; anything beyond is held at full
    // scale, and a value that is not a number is kept as silence.
    explicit AudioClip(std::span<const float> samples);
    static std::shared_ptr<const AudioClip> Deferred(Render render);
    // The slices run in order, then `finish` gives the float samples.
    static std::shared_ptr<const AudioClip> InSlices(std::vector<Slice> slices, Render finish);

    std::span<const std::int16_t> Samples() const {
        Prepare();
        return samples_;
    }
    int FrameCount() const { return static_cast<int>(Samples().size()); }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }

    bool ready() const { return !render_; }
    // Not made yet, and made only between frames unless its samples are asked for.
    bool madeInSlices() const { return render_ && sliced_; }
    // Synthesises a deferred clip now; nothing for a clip that has its samples.
    void Prepare() const;
    // One slice of the work, or all of it for a clip not made in slices; false when the
    // clip was made already.
    bool PrepareSlice() const;

  private:
    // Game code runs on the main thread only, so the first use may fill these in place.
    mutable std::vector<std::int16_t> samples_;
    mutable Render render_;
    mutable std::vector<Slice> slices_;
    mutable std::size_t nextSlice_ = 0;
    bool sliced_ = false;
};

}  // namespace engine
