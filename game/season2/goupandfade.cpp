/*
 * Moves its object up every frame and, once destroydat seconds have passed, fades the graphic
 * evenly towards endValue and destroys the object when it is almost invisible.
 */
#include "game/season2/goupandfade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace game {

void goupandfade::Update() {
    const float step = engine::Time::deltaTime();
    rect().anchoredPosition.y += floatspeed * step;
    destroyTimer += step;
    engine::Graphic* graphic = Required(sr, "sr");
    if (!graphic) {
        return;
    }
    if (destroyTimer > destroydat) {
        if (!started) {
            started = true;
            fadeFrom_ = graphic->color.a;
        }
        fadeTime_ += step;
        const float share = std::min(1.0f, fadeTime_ / duration);
        graphic->color.a = fadeFrom_ + (endValue - fadeFrom_) * share;
    }
    // With the default times and a starting alpha of 1, the fade takes about 1.9 of its 2 seconds
    // to get here, so the object lasts about 2.5 seconds.
    if (graphic->color.a < kGoneBelow) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
