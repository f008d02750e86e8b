#pragma once

#include <deque>
#include <functional>

#include "engine/backend/Backend.h"

namespace engine {

// No window: frames have a fixed length and input comes from queued actions (the
// play-script driver), applied at the start of the next frame.
class HeadlessBackend : public Backend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void Queue(std::function<void()> action) { queued_.push_back(std::move(action)); }

    bool PollEvents() override;
    double FrameSeconds() override { return kFrameSeconds; }
    void Present() override {}
    std::string SaveScreenshot(const std::string& path) override;
    void PumpAudio() override;

  private:
    std::deque<std::function<void()>> queued_;
};

}  // namespace engine
