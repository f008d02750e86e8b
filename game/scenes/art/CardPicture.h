#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game::kit {

inline constexpr engine::Vec2 kCardSize{190, 266};

// A playing card face up, and the label in its middle that shows its rank.
struct CardFront {
    engine::GameObject& card;
    engine::Label& rank;
};

// The `dealt`-th card of a deal, face up with an empty rank. The games have no suits, so
// the suit only follows the deal order, for a table that looks shuffled. The corner
// repeats whatever the middle shows.
CardFront CardPicture(const std::string& name, engine::GameObject* parent, int dealt);

// A face-down card: a red back with a gold frame and a lattice of diamonds, tilted by
// `tilt` degrees.
engine::GameObject& CardBackPicture(const std::string& name, engine::GameObject* parent,
                                    engine::Vec2 position, float tilt);

}  // namespace game::kit
