#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace game::kit {

// Tints every image of the object and its active children: an animated picture fades as a
// whole through the tint's alpha.
void TintPicture(engine::GameObject& picture, engine::Color tint);

}  // namespace game::kit
