#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line per message. Rich-text colour tags stay in the line as written.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Lines at `level` and above are echoed: warnings to stderr by default, everything
    // to stdout when the driver is asked for the log.
    static void SetEcho(LogLevel level, bool toStdout);
    // Extra receivers (tests capture lines this way); returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

std::string_view LevelName(LogLevel level);

}  // namespace engine
