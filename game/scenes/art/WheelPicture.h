#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game::kit {

// A prize wheel: a disc of equal coloured sectors, sector i turned i steps clockwise from
// the top, each with a label reading outwards. `labels` gets them in sector order, named
// `labelName:i`. The disc is the object returned, the one to turn.
engine::GameObject& WheelPicture(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 position, float diameter,
                                 const std::vector<engine::Color>& sectorColors,
                                 const std::string& labelName, std::vector<engine::Label*>& labels);

// The pointer that marks the winning sector: a pin pointing down from above the wheel.
engine::GameObject& WheelPointer(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 tip, float width);

}  // namespace game::kit
