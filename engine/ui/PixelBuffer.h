#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// RGBA pixels, four bytes each, rows from the top down.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    void Set(int x, int y, Color color);
    Color Get(int x, int y) const;
};

}  // namespace engine
