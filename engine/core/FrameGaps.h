#pragma once

#include <string>

namespace engine {

// The time between frame starts, summed up every few seconds as an info line in the log, so
// a run with --log shows how evenly frames come (the count starts again in each scene).
class FrameGaps {
  public:
    static constexpr int kFramesPerReport = 600;

    void Add(double seconds);
    // Starts the count anew, as when a scene comes: its loading is no gap of its own frames.
    void Restart() {
        frames_ = 0;
        sum_ = 0;
    }
    // The line written at the last report, empty before the first.
    const std::string& lastReport() const { return lastReport_; }

  private:
    int frames_ = 0;
    double sum_ = 0;
    double shortest_ = 0;
    double longest_ = 0;
    std::string lastReport_;
};

}  // namespace engine
