#pragma once

namespace game::scenes {

// Katana time's slicer over the season-2 big glimbo: its slashes, sound and counter.
void Ses2Katana();

}  // namespace game::scenes
