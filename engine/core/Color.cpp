/*
 * Turns color text into a Color: text starting with '#' is read as hex digits, other text is
 * looked up by name whatever its case, and what fits neither gives nothing.
 */
#include "engine/core/Color.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 14> kNamed = {{
    {"black", 0x000000},
    {"white", 0xffffff},
    {"red", 0xff0000},
    {"green", 0x008000},
    {"blue", 0x0000ff},
    {"yellow", 0xffff00},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"cyan", 0x00ffff},
    {"magenta", 0xff00ff},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"lime", 0x00ff00},
    {"brown", 0xa52a2a},
}};

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end is checked
    // too: "12x456" is refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        auto value = ParseHex(text.substr(1));
        if (!value) {
            return std::nullopt;
        }
        if (text.size() == 7) {
            return Rgb(*value);
        }
        if (text.size() == 9) {
            // "#ff000080" reads as 0xff000080: the upper 24 bits give red, the low byte 0x80 an
            // alpha of 128 / 255, about 0.5.
            return Rgb(*value >> 8, (*value & 0xff) / 255.0f);
        }
        return std::nullopt;
    }
    std::string lower(text);
    for (char& ch : lower) {
        // tolower takes no negative values, which a plain char may hold.
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    for (auto [name, rgb] : kNamed) {
        if (name == lower) {
            return Rgb(rgb);
        }
    }
    return std::nullopt;
}

}  // namespace engine
