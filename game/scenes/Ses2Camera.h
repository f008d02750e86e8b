#pragma once

namespace game::scenes {

// The season-2 camera over the big glimbo and what floats around it; built last, once they
// are all in place.
void Ses2Camera();

}  // namespace game::scenes
