#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

inline constexpr float kSliceableGlimboSize = 440;

// A Glimbo drawn as two halves that sit together as one fruit, breathing gently, until its
// animator's Boolean "sliced" is set: then the halves fly apart and fall, juice sprays
// from the cut and the whole fades out within a second.
engine::GameObject& SliceableGlimboPicture(const std::string& name, engine::GameObject* parent);

}  // namespace game::kit
