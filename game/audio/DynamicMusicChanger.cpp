/*
 * Sets the source's volume at the start and, with the xmas flag on, moves it closer to kVolume
 * each frame.
 */
#include "game/audio/DynamicMusicChanger.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void DynamicMusicChanger::Start() {
    if (source) {
        source->SetVolume(xmas ? kDecemberStartVolume : kVolume);
    }
}

void DynamicMusicChanger::Update() {
    if (!xmas || !source) {
        return;
    }
    // The clamp stops overshoot: a 6-second frame gives 1.2, cut to 1.
    const float fraction = std::clamp(engine::Time::deltaTime() * kSwellRate, 0.0f, 1.0f);
    source->SetVolume(source->Volume() + (kVolume - source->Volume()) * fraction);
}

}  // namespace game
