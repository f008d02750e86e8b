#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Replaces what `image` shows with `picture`, and hides it when there is no picture.
void ShowCostumePicture(engine::GameObject& image, const engine::Template& picture);

}  // namespace game
