/*
 * Pays the reward into the season-2 balance, asks for a save and destroys the screen; done keeps a
 * second press from paying again before the object is gone.
 */
#include "game/season2/DestroyWithButton.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioInstancer.h"
#include "game/season2/Season2Counters.h"
#include "game/state/RunState.h"

namespace game {

void DestroyWithButton::Close() {
    if (!done) {
        if (isAReward) {
            AddCapped(state::run.season2.glimbos, reward);
            state::AskSeason2Save();
        }
        if (AudioInstancer* audio = AudioInstancer::Instance()) {
            audio->PlayAudioString("buy", false, 1);
        }
    }
    done = true;
    engine::Destroy(&gameObject());
}

}  // namespace game
