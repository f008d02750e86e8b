/*
 * Turns button clicks into the global time scale and its label.
 */
#include "game/minigames/shared/fastForward.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace game {

void fastForward::FastForwardClick() {
    clickIndex += 1;
    if (plays) {
        plays->Play();
    }
}

void fastForward::Update() {
    // Wraps to 1, not 0, because 0 means untouched and leaves the time scale alone.
    if (clickIndex == 3) {
        clickIndex = 1;
    }
    if (clickIndex == 0) {
        return;
    }
    const bool twice = clickIndex == 2;
    engine::Time::SetTimeScale(twice ? 2.0f : 1.0f);
    if (gui) {
        gui->text = twice ? "2x" : "1x";
    }
}

}  // namespace game
