#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/PixelBuffer.h"

namespace engine {

// Art the engine makes at run time: a pixel buffer, filled by a function the first time it
// is needed, or given ready. The renderer turns it into a texture once and caches it.
class GeneratedTexture {
  public:
    using Filler = std::function<void(PixelBuffer&)>;

    static std::shared_ptr<GeneratedTexture> FromFunction(int width, int height, Filler fill);
    static std::shared_ptr<GeneratedTexture> FromPixels(PixelBuffer pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const PixelBuffer& pixels();
    // Unique per texture, so caches can key on it.
    std::uint64_t id() const { return id_; }

  private:
    GeneratedTexture(int width, int height, Filler fill);

    int width_;
    int height_;
    Filler fill_;
    PixelBuffer pixels_;
    bool filled_ = false;
    std::uint64_t id_;
};

}  // namespace engine
