/*
 * Adds a log sink on construction and removes it on destruction, keeping a copy of each line
 * logged in between. The queries scan those copies from the start each time.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

// lines_ is declared before sinkId_, so the vector already exists when the sink is registered.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

// An empty fragment is found in every line, so it counts them all.
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine
