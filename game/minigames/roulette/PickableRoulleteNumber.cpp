#include "game/minigames/roulette/PickableRoulleteNumber.h"

#include "engine/core/GameObject.h"
#include "game/minigames/roulette/RoulleteAC.h"

namespace game {

void PickableRoulleteNumber::PlaceBetOnNumber() {
    if (inUse) {
        return;
    }
    // The canvas is the screen, so the number's canvas point is its screen point.
    if (RoulleteAC* roulette = RoulleteAC::Instance()) {
        roulette->PlaceNRBet(nr, rect().position());
    }
}

}  // namespace game
