#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/GeneratedTexture.h"

namespace game::kit {

// A disc of one colour filling a square texture of `pixels` a side, its edge fading to clear
// over `fade` pixels: one quad costs a software renderer far less than a shape's triangles.
std::shared_ptr<engine::GeneratedTexture> SoftDisc(engine::Color color, int pixels, float fade);

}  // namespace game::kit
