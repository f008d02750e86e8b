#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Collects the log lines written while it lives; tests read them back.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    // Lines that hold the fragment.
    int Count(std::string_view fragment) const;
    int Count(LogLevel level) const;

  private:
    std::vector<Line> lines_;
    int sinkId_;
};

}  // namespace engine
