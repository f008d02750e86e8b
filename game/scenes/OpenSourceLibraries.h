#pragma once

#include <array>

namespace game::scenes {

struct OpenSourceLibrary {
    const char* name;
    const char* licence;
    bool toolsOnly = false;
};

// Every open-source library the game and its tools are built with, and its licence, as the
// credits list them. Names and licences read the same in every language.
inline constexpr std::array<OpenSourceLibrary, 11> kOpenSourceLibraries{{
    {"SDL2", "zlib License"},
    {"SDL2_ttf", "zlib License"},
    {"SDL2_image", "zlib License"},
    {"FreeType", "FreeType License"},
    {"Boost", "Boost Software License 1.0"},
    {"nlohmann/json", "MIT License"},
    {"libcurl", "curl License"},
    {"Box2D", "MIT License"},
    {"Tweeny", "MIT License"},
    {"DejaVu fonts", "Bitstream Vera Fonts License"},
    {"cpp-httplib", "MIT License", true},
}};

}  // namespace game::scenes
