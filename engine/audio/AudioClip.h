#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A sound in memory: mono float samples in -1..1 at the engine's one sample rate, which the
// mixer and the output device share, so playing a clip needs no rate conversion. A deferred
// clip is synthesised the first time its samples or length are asked for, or earlier by the
// warm-up between frames (ClipWarmup). A clip made in slices (a long one, such as music) is
// not made by playing it: its source waits while the warm-up makes it a slice a frame.
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;
    using Render = std::function<std::vector<float>()>;
    using Slice = std::function<void()>;

    AudioClip() = default;
    explicit AudioClip(std::vector<float> samples) : samples_(std::move(samples)) {}
    static std::shared_ptr<const AudioClip> Deferred(Render render);
    // The slices run in order, then `finish` gives the samples.
    static std::shared_ptr<const AudioClip> InSlices(std::vector<Slice> slices, Render finish);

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
    // Not made yet, and made only between frames unless its samples are asked for.
    bool madeInSlices() const { return render_ && sliced_; }
    // Synthesises a deferred clip now; nothing for a clip that has its samples.
    void Prepare() const;
    // One slice of the work, or all of it for a clip not made in slices; false when the
    // clip was made already.
    bool PrepareSlice() const;

  private:
    // Game code runs on the main thread only, so the first use may fill these in place.
    mutable std::vector<float> samples_;
    mutable Render render_;
    mutable std::vector<Slice> slices_;
    mutable std::size_t nextSlice_ = 0;
    bool sliced_ = false;
};

}  // namespace engine
