#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

// One named sound of an AudioInstancer's table.
struct AudiosForInstancer {
    std::shared_ptr<const engine::AudioClip> clip;
    std::string audioName;
    float pitch = 1.0f;
};

}  // namespace game
