/*
 * Makes textures whose pixels are computed at the first call of pixels() or taken ready from a
 * buffer. Both ways pass through FromFunction, so each texture gets sides of at least one and an
 * id of its own.
 */
#include "engine/ui/GeneratedTexture.h"

#include <algorithm>

namespace engine {
namespace {

// The counter has no lock, so textures must be made on one thread at a time.
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

GeneratedTexture::GeneratedTexture(int width, int height, Filler fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      fill_(std::move(fill)),
      id_(NextId()) {}

std::shared_ptr<GeneratedTexture> GeneratedTexture::FromFunction(int width, int height,
                                                                 Filler fill) {
    return std::shared_ptr<GeneratedTexture>(new GeneratedTexture(width, height, std::move(fill)));
}

std::shared_ptr<GeneratedTexture> GeneratedTexture::FromPixels(PixelBuffer pixels) {
    int width = pixels.width;
    int height = pixels.height;
    // The sides may grow here: a 0 by 0 buffer becomes 1 by 1, fails the test for 4 bytes and
    // comes out blank.
    auto texture = FromFunction(width, height, nullptr);
    // A buffer of the wrong length is replaced by a blank one rather than read past its end.
    if (pixels.rgba.size() == static_cast<std::size_t>(texture->width_) * texture->height_ * 4) {
        texture->pixels_ = std::move(pixels);
        texture->filled_ = true;
    }
    return texture;
}

const PixelBuffer& GeneratedTexture::pixels() {
    if (!filled_) {
        // Set first, so a filler that asks for these pixels does not start itself again.
        filled_ = true;
        pixels_ = PixelBuffer(width_, height_);
        if (fill_) {
            fill_(pixels_);
        }
        // Frees whatever the function captured, as it will not run again.
        fill_ = nullptr;
    }
    return pixels_;
}

}  // namespace engine
