/*
 * Folds each gap into a running shortest, longest and sum, and every 600 gaps writes them as one
 * log line and starts over.
 */
#include "engine/core/FrameGaps.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

void FrameGaps::Add(double seconds) {
    // A first gap replaces both extremes, so resetting the count is enough.
    shortest_ = frames_ == 0 ? seconds : std::min(shortest_, seconds);
    longest_ = frames_ == 0 ? seconds : std::max(longest_, seconds);
    sum_ += seconds;
    if (++frames_ < kFramesPerReport) {
        return;
    }
    char line[128];
    std::snprintf(line, sizeof line,
                  "Frame gaps over %d frames: shortest %.1f ms, mean %.1f ms, longest %.1f ms",
                  frames_, shortest_ * 1000, sum_ / frames_ * 1000, longest_ * 1000);
    lastReport_ = line;
    Log::Info(lastReport_);
    frames_ = 0;
    sum_ = 0;
}

}  // namespace engine
