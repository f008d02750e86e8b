/*
 * Waits out the delay in a routine begun at start, then destroys the object.
 */
#include "game/effects/destroyAfter.h"

#include "engine/core/GameObject.h"

namespace game {

void destroyAfter::Start() {
    StartRoutine(Expire());
}

engine::Routine destroyAfter::Expire() {
    co_await engine::WaitSeconds(seconds);
    engine::Destroy(&gameObject());
}

}  // namespace game
