#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudiosForInstancer.h"

namespace game {

// The game's sounds by name, kept for the run: each is synthesised when first played or,
// before that, by the warm-up between frames.
class SoundLibrary {
  public:
    // Null for a name without a sound.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);
    // A row for every named sound at base pitch 1: the table a scene gives its AudioInstancer.
    static std::vector<AudiosForInstancer> InstancerRows();
};

}  // namespace game
