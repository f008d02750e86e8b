#include "engine/core/Log.h"

#include <iostream>

namespace engine {

namespace {

void WriteLine(std::string_view level, std::string_view message) {
    std::cerr << level << ": " << message << '\n';
}

}  // namespace

void Log::Info(std::string_view message) {
    WriteLine("info", message);
}

void Log::Warning(std::string_view message) {
    WriteLine("warning", message);
}

void Log::Error(std::string_view message) {
    WriteLine("error", message);
}

}  // namespace engine
