#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Label markup: <color='green'>, <color="red">, <color=#ff0000>, <b> and <size=40>, each
// closed by its </tag>, nested freely. A tag that cannot be read is kept as plain text.
class RichText {
  public:
    struct Run {
        std::string text;
        std::optional<Color> color;
        bool bold = false;
        std::optional<int> size;
        friend bool operator==(const Run&, const Run&) = default;
    };

    static std::vector<Run> Parse(std::string_view markup);
    // The text without its markup.
    static std::string Plain(std::string_view markup);
};

}  // namespace engine
