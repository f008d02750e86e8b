/*
 * Assigns over the global record in place, so references to its fields stay valid.
 */
#include "game/state/RunState.h"

namespace game::state {

void NewRun() {
    run = RunState{};
}

}  // namespace game::state
