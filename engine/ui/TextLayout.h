#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Breaks (rich) text into lines of styled pieces, measured with the game's fonts.
class TextLayout {
  public:
    struct Piece {
        std::string text;
        std::optional<Color> color;  // none: the label's colour
        bool bold = false;
        int size = 0;
        float x = 0;  // from the line's left edge
        float ascent = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;  // without trailing spaces
        float ascent = 0;
        float height = 0;
    };
    struct Options {
        int fontSize = 36;
        bool bold = false;
        bool richText = true;
        bool wordWrap = false;
        float maxWidth = 0;
        // Best fit shrinks sizes given in the markup along with the label's size.
        float markupScale = 1;
    };

    static std::vector<Line> Build(std::string_view text, const Options& options);
    static Vec2 Size(const std::vector<Line>& lines);
};

}  // namespace engine
