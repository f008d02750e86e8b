#pragma once

#include <string>

namespace engine {

// The time between frame starts, summed up every few seconds as an info line in the log, so
// a run with --log shows how evenly frames come.
class FrameGaps {
  public:
    static constexpr int kFramesPerReport = 600;

    void Add(double seconds);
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
