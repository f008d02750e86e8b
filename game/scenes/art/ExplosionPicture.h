#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

// A burst: a flash, a spinning star and shards of glimbo flying out, played once by its
// animator from the moment the object is shown; then it has faded away. Build it hidden.
engine::GameObject& ExplosionPicture(const std::string& name, engine::GameObject* parent,
                                     engine::Vec2 position, float diameter);

}  // namespace game::kit
