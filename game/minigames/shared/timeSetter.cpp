/*
 * Sets the global time scale to 1 on Start.
 */
#include "game/minigames/shared/timeSetter.h"

#include "engine/core/Time.h"

namespace game {

void timeSetter::Start() {
    engine::Time::SetTimeScale(1);
}

}  // namespace game
