#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Fill.h"
#include "engine/ui/GeneratedTexture.h"

namespace engine {

// A two-colour gradient as a strip of texels, to be stretched over an upright box: a software
// renderer blends a stretched texture far faster than it shades triangles pixel by pixel.
// The strips of the last few gradients drawn are kept.
class GradientStrip {
  public:
    static constexpr int kTexels = 256;

    static GeneratedTexture& For(Color from, Color to, GradientDirection direction);
};

}  // namespace engine
