#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DeviceClock.h"

namespace engine {

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool log = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> settings;  // laid over the data folder's, this run only
    std::optional<std::uint64_t> seed;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> scene;   // where the game opens, instead of its first scene
    std::optional<CalendarDate> date;   // the device's date from the first frame
    std::optional<std::string> locale;  // the device's language ("ru", "pt_BR")
};

// What `--help` prints.
extern const char* const kLaunchUsage;

// Reads the command line; on a bad argument returns nothing and sets `error`.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv,
                                                std::string& error);

}  // namespace engine
