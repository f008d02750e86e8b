#pragma once

#include <string_view>

namespace engine {

// The engine's log: one line per message, at three levels.
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace engine
