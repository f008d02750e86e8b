#pragma once

#include "engine/core/GameObject.h"

namespace game::kit {

// Flakes drifting down from the top edge of `parent`, hidden until a scene shows them.
engine::GameObject& Snowfall(engine::GameObject* parent);

}  // namespace game::kit
