#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace game::scenes {

// The season-2 main scene's object of that name among those built so far, or null.
engine::GameObject* Ses2Root(std::string_view name);

// Katana time's slicer over the season-2 big glimbo: its slashes, sound and counter.
void Ses2Katana();

}  // namespace game::scenes
