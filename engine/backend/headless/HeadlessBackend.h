#pragma once

#include <deque>
#include <functional>

#include "engine/backend/Backend.h"
#include "engine/core/FramePacer.h"

namespace engine {

// No window: frames have a fixed length and input comes from queued actions (the
// play-script driver), applied at the start of the next frame. Frames run as fast as they
// can, except while a web request is in flight: its answer comes in real time, so frames
// then keep pace with the clock, and a script waits for it as long as a player would.
class HeadlessBackend : public Backend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void Queue(std::function<void()> action) override { queued_.push_back(std::move(action)); }

    bool PollEvents() override;
    double FrameSeconds() override;
    void Present() override {}
    std::string SaveScreenshot(const std::string& path) override;
    bool PumpAudio() override;

  private:
    void KeepPaceWhileTheWebAnswers();

    std::deque<std::function<void()>> queued_;
    FramePacer pacer_{kFrameSeconds};
    bool pacing_ = false;
};

}  // namespace engine
