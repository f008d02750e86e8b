#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

enum class Building { Farm, House, Flat, Island };

// One of the village's buildings drawn from shapes, standing on the bottom of its box, which
// is centred on `position` and scales from the ground.
engine::GameObject& BuildingPicture(const std::string& name, engine::GameObject* parent,
                                    engine::Vec2 position, Building building);

}  // namespace game::kit
