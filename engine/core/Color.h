#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A channel as the nearest of 0 to 255, clamped.
    static std::uint8_t Byte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    friend bool operator==(const Color&, const Color&) = default;

    // "#rrggbb", "#rrggbbaa" or a common name ("green", "red", ...).
    static std::optional<Color> Parse(std::string_view text);

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
};

}  // namespace engine
