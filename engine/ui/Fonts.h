#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's two faces (regular and bold DejaVu Sans, found on the system). An open font costs
// a file read and over a hundred kilobytes, and the game's text comes in dozens of sizes, so a
// face is open at a few sizes at most and the one used longest ago is set to a new size when
// asked. A size set anew costs its first use about a quarter of a millisecond: a few per face
// keep open the sizes that a frame's changing labels are laid out and drawn in.
class Fonts {
  public:
    static constexpr std::size_t kOpenPerFace = 4;

    static Fonts& Get();

    // Null when no font could be found (logged once). Stays at that size at least until
    // the next call.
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

    struct Sized {
        TTF_Font* font = nullptr;
        int size = 0;
        std::uint64_t used = 0;  // when last asked for, in calls
    };
    struct Metrics {
        float height = 0;
        float ascent = 0;
    };
    std::optional<Metrics> MetricsOf(int pixelSize, bool bold);

    TTF_Font* Opened(std::vector<Sized>& open, int pixelSize, bool bold);
    TTF_Font* Resized(std::vector<Sized>& open, int pixelSize);

    std::vector<Sized> open_[2];
    bool broken_[2] = {false, false};  // could not be opened: said once
    std::uint64_t calls_ = 0;
    // Line heights and ascents are asked for far more often than text is measured, and need
    // no font set to their size once known.
    std::map<std::pair<int, bool>, Metrics> metrics_;
    std::string paths_[2];
    bool initialised_ = false;
    bool usable_ = false;
};

}  // namespace engine
