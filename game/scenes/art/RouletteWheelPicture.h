#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game::kit {

// The colour of wheel segment `segment`, red and black in turn; the board shows each number
// in the colour of its segment.
engine::Color RouletteSegmentColor(int segment);

// A roulette wheel of twelve 30-degree segments, numbered clockwise like the hours of a clock
// with twelve o'clock as 0, and the plate that turns in its middle.
struct RouletteWheel {
    engine::GameObject& wheel;
    engine::GameObject& plate;                  // turns; a ball must not ride on it
    std::vector<engine::Label*> segmentLabels;  // index = segment, each inside its segment
    float ballTrackRadius;                      // where a ball circles, from the centre
};

// The wheel, `diameter` wide, centred at `position` in `parent`.
RouletteWheel RouletteWheelPicture(const std::string& name, engine::GameObject* parent,
                                   engine::Vec2 position, float diameter);

// A betting chip: a coloured disc with a white dashed rim.
engine::GameObject& ChipPicture(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 position, float diameter, engine::Color color);

// The roulette ball, a small shiny white sphere.
engine::GameObject& BallPicture(const std::string& name, engine::GameObject* parent,
                                float diameter);

}  // namespace game::kit
