#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's two faces (regular and bold DejaVu Sans, found on the system), opened once
// per pixel size.
class Fonts {
  public:
    static Fonts& Get();

    // Null when no font could be found (logged once).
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

    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::string paths_[2];
    bool initialised_ = false;
    bool usable_ = false;
};

}  // namespace engine
