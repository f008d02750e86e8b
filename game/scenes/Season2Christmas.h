#pragma once

#include "engine/core/GameObject.h"

namespace game {
class AudioInstancer;
}

namespace game::kit {

// The Christmas look of a season-2 side scene on `canvas`, with the music of `audio`: snow and the
// festive music while the look is on, a snowcap on the title banner, and lights along the top once
// the gift has been opened. Call it last, so it lies over the scene.
void ChristmasLook(engine::GameObject& canvas, AudioInstancer& audio);

}  // namespace game::kit
