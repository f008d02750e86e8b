/*
 * Advances one angle by frame time and writes it to the object's rotation.
 */
#include "game/season2/rotateglimbos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/RunState.h"

namespace game {

void rotateglimbos::Update() {
    const float step = engine::Time::deltaTime();
    if (a) {
        r += 100 * step;
        rect().rotation = r;
    } else {
        r += state::run.season2Statics.rSpeed * step;
        // The angle keeps growing while the object is held upright, so the spin resumes from
        // wherever r has got to.
        rect().rotation = state::run.season2.ee == 1 ? r : 0;
    }
    // Runs last and so overrides the upright 0; with both flags set the spin is 350 a second.
    if (b) {
        r += 250 * step;
        rect().rotation = r;
    }
}

}  // namespace game
