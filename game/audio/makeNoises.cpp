/*
 * Plays the source on each trigger entry, if one is set.
 */
#include "game/audio/makeNoises.h"

namespace game {

void makeNoises::OnTriggerEnter2D(engine::GameObject& /*other*/) {
    if (aaudio) {
        aaudio->Play();
    }
}

}  // namespace game
