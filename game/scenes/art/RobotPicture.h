#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace game::kit {

// What tells one robot from another: every mini-game's opponent is the same friendly
// steel robot, dressed in its own colours.
struct RobotLook {
    engine::Color eyes = engine::Color::Rgb(0x52f3ff);
    engine::Color antennaBall = engine::Color::Rgb(0xe8467c);
    engine::Color bowTie = engine::Color::Rgb(0xd32f2f);
    engine::Color suit = engine::Color::Rgb(0x2d1b4e);
};

// The robot drawn from shapes: head with visor, eyes and grille, antenna, ears, a suit
// and a bow tie. It is 360 x 380 canvas units at scale 1; `scale` sizes the whole robot.
// Add a Bounce2d to the returned object to make it hop and shake.
engine::GameObject& RobotPicture(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 position, const RobotLook& look = {},
                                 float scale = 1);

}  // namespace game::kit
