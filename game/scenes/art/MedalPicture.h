#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

// An achievement's medal: a ribbon and a disc with its sign, golden once earned.
engine::GameObject& MedalPicture(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 position, float diameter, const std::string& sign,
                                 bool earned);

}  // namespace game::kit
