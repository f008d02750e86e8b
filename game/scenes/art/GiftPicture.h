#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

// A wrapped present `width` wide: a red box with a gold ribbon, its lid (child "lid", with
// the bow) on top, and under the lid a burst of light (child "surprise", hidden) that shows
// once the lid is off.
engine::GameObject& GiftPicture(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 position, float width);

}  // namespace game::kit
