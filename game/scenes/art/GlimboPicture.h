#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

// The Glimbo drawn from shapes: a round golden fruit with a leaf and a happy face.
engine::GameObject& GlimboPicture(const std::string& name, engine::GameObject* parent,
                                  engine::Vec2 position, float diameter);

}  // namespace game::kit
