/*
 * Lowers the object's scale at a steady rate until x passes its end value, then destroys the
 * object itself or, in reverse, setReverseObj. Only x is tested; y just follows.
 */
#include "game/minigames/shared/endingCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void endingCircle::Start() {
    x = rect().localScale.x;
    y = rect().localScale.y;
}

void endingCircle::Update() {
    if (x >= (reverse ? kReverseEnd : kNormalEnd)) {
        x -= speed * engine::Time::deltaTime();
        y -= speed * engine::Time::deltaTime();
    } else if (!reverse) {
        engine::Destroy(&gameObject());
    } else if (setReverseObj) {
        engine::Destroy(setReverseObj.get());
    }
    rect().localScale = {x, y};
}

}  // namespace game
