#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::kit {

// The costume pictures by name ("santa_hat", "top_hat", "shades", ...), drawn to fill the
// object they are made in: a hat sits on the bottom edge of its box, glasses are centred on
// the eyes. An unknown name gives an empty template.
engine::Template CostumePicture(const std::string& name);

}  // namespace game::kit
