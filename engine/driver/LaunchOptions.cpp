#include "engine/driver/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

std::optional<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv,
                                                std::string& error) {
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--script" ||
                   arg == "--seed") {
            auto given = value();
            if (!given) {
                return std::nullopt;
            }
            if (arg == "--data-dir") {
                options.dataDir = *given;
            } else if (arg == "--assets") {
                options.assetsDir = *given;
            } else if (arg == "--script") {
                options.script = *given;
            } else {
                std::uint64_t seed = 0;
                auto [end, failure] =
                    std::from_chars(given->data(), given->data() + given->size(), seed);
                if (failure != std::errc{} || end != given->data() + given->size()) {
                    error = "--seed needs a whole number, got \"" + *given + "\"";
                    return std::nullopt;
                }
                options.seed = seed;
            }
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    if (options.script && !options.headless) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    if (options.headless && !options.script) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    return options;
}

}  // namespace engine
