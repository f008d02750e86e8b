#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's two faces (regular and bold DejaVu Sans, found on the system), each opened once
// and set to the pixel size asked for: a face opened again for every size costs a file read
// and a few hundred kilobytes, and the game's text comes in dozens of sizes.
class Fonts {
  public:
    static Fonts& Get();

    // Null when no font could be found (logged once). The face keeps that size only until
    // the next call for it.
    TTF_Font* Font(int pixelSize, bool bold);
    // Width and line height of a single line of UTF-8 text.
    Vec2 Measure(std::string_view utf8, int pixelSize, bool bold);
    float Ascent(int pixelSize, bool bold);

    // The file used for a face, empty when there is none.
    static std::string FindFace(bool bold);

    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

  private:
    Fonts() = default;
    bool Ready();

    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool opened = false;  // tried, found or not
    };
    struct Metrics {
        float height = 0;
        float ascent = 0;
    };
    std::optional<Metrics> MetricsOf(int pixelSize, bool bold);

    Face faces_[2];
    // Line heights and ascents are asked for far more often than text is measured, and
    // setting a face's size empties its glyph cache.
    std::map<std::pair<int, bool>, Metrics> metrics_;
    std::string paths_[2];
    bool initialised_ = false;
    bool usable_ = false;
};

}  // namespace engine
