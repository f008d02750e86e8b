#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks where a frame's overlay begins: this subtree and all drawn after it change more often
// than what lies under them (falling snow, sweeping lights), so the window keeps a picture of
// everything under it and draws only the overlay's changes over that picture.
class Overlay : public Component {};

}  // namespace engine
