#pragma once

#include "engine/driver/GameRunner.h"

namespace game {

// How the engine runs Glimbo: its title, its first scene and its scenes.
engine::GameDefinition GlimboGame();

}  // namespace game
