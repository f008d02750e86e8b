/*
 * Two independent jobs share one image: a routine gives it a random opaque colour every half
 * second, while Update enables it only when `ee` is 1.
 */
#include "game/season2/discomode.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/state/RunState.h"

namespace game {

void discomode::Start() {
    StartRoutine(NewColours());
}

void discomode::Update() {
    if (engine::Image* image = Required(sprite, "sprite")) {
        image->SetEnabled(state::run.season2.ee == 1);
    }
}

// Looks only: the colours come from the effects' own random stream.
engine::Routine discomode::NewColours() {
    while (true) {
        if (engine::Image* image = sprite.get()) {
            engine::RandomStream& random = engine::Random::Effects();
            image->color = engine::Color{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                                         random.Range(0.0f, 1.0f), 1};
        }
        // Outside the check on purpose: without an image the loop must still yield here, or it
        // would spin forever.
        co_await engine::WaitSeconds(kColourSeconds);
    }
}

}  // namespace game
