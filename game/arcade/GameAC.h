#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}

namespace game {

// One cabinet kind: the lower-case item name, what is placed, and its jingle.
struct GameAC {
    std::string gameACname;
    engine::Template gameACtemplate;
    std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace game
