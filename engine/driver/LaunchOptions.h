#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    bool log = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> script;  // a file, or "-" for standard input
};

// Reads the command line; on a bad argument returns nothing and sets `error`.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv,
                                                std::string& error);

}  // namespace engine
