#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/Wave.h"

namespace game {

// The recipes of the game's named sounds, synthesised from tones and noise.
class SoundEffects {
  public:
    // Every name the game requests, and a few clips that scenes give their own sources.
    static std::span<const std::string_view> Names();
    static bool Has(std::string_view name);
    // Renders the sound; nothing for a name without a recipe.
    static std::optional<engine::Wave> Make(std::string_view name);
};

}  // namespace game
