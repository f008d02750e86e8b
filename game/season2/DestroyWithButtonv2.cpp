/*
 * Plays the click sound if an audio player exists, then destroys the panel's object, paying
 * nothing.
 */
#include "game/season2/DestroyWithButtonv2.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioInstancer.h"

namespace game {

void DestroyWithButtonv2::Close() {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString("click", false, 1);
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
