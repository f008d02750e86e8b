/*
 * Bounds-checked access to single pixels, turning colour channels into stored bytes and back;
 * outside the picture a write is dropped and a read gives transparent black.
 */
#include "engine/ui/PixelBuffer.h"

#include <algorithm>

namespace engine {

void PixelBuffer::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // Widening y first keeps the product in size_t. With width 10, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92.
    std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    pixel[0] = Color::Byte(color.r);
    pixel[1] = Color::Byte(color.g);
    pixel[2] = Color::Byte(color.b);
    pixel[3] = Color::Byte(color.a);
}

Color PixelBuffer::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace engine
