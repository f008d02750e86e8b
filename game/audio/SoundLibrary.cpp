/*
 * Hands out one shared clip per sound name, creating it on first request and leaving the synthesis
 * to a deferred callback.
 */
#include "game/audio/SoundLibrary.h"

#include <map>
#include <string>

#include "engine/audio/ClipWarmup.h"
#include "game/audio/SoundEffects.h"

namespace game {

std::shared_ptr<const engine::AudioClip> SoundLibrary::Clip(std::string_view name) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> built;
    if (const auto found = built.find(name); found != built.end()) {
        return found->second;
    }
    // Checked before building, so unknown names never enter the map.
    if (!SoundEffects::Has(name)) {
        return nullptr;
    }
    // Captures its own string, because the callback may run after the caller's view has expired.
    auto clip = engine::AudioClip::Deferred([recipe = std::string(name)] {
        return SoundEffects::Make(recipe).value_or(engine::Wave{}).TakeSamples();
    });
    engine::ClipWarmup::Queue(clip);
    built.emplace(std::string(name), clip);
    return clip;
}

std::vector<AudiosForInstancer> SoundLibrary::InstancerRows() {
    std::vector<AudiosForInstancer> rows;
    for (std::string_view name : SoundEffects::Names()) {
        rows.push_back({.clip = Clip(name), .audioName = std::string(name)});
    }
    return rows;
}

}  // namespace game
