/*
 * A routine handles the fade while the per-frame update shrinks and lifts the object, so the two
 * run independently until the delayed destruction.
 */
#include "game/effects/cloud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/ui/Image.h"

namespace game {

void cloud::Start() {
    sr = engine::RefTo(gameObject().GetComponent<engine::Image>());
    StartRoutine(Fade());
}

engine::Routine cloud::Fade() {
    co_await engine::WaitSeconds(2);
    float start = sr ? sr->color.a : 1;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        if (sr) {
            sr->color.a = start + (endValue - start) * std::min(1.0f, elapsed / duration);
        }
        co_await engine::NextFrame();
    }
    // The loop can stop short of the last step, so the final opacity is set exactly.
    if (sr) {
        sr->color.a = endValue;
    }
}

void cloud::Update() {
    float dt = engine::Time::deltaTime();
    engine::Vec2 target{0.8f, 0.8f};
    engine::Vec2 gap = target - rect().localScale;
    // Scale moves at a constant 2 units a second and lands on the target once a step covers the
    // gap, which also avoids dividing by a zero length.
    float reach = 2 * dt;
    rect().localScale =
        gap.Length() <= reach ? target : rect().localScale + gap * (reach / gap.Length());
    // It rises 0.2 world units a second.
    rect().SetPosition(rect().position() + engine::Vec2{0, 0.2f * engine::kPixelsPerUnit * dt});
    // One request is enough; the flag stops later frames from repeating it.
    if (!destroyRequested_) {
        destroyRequested_ = true;
        engine::Destroy(&gameObject(), 7);
    }
}

}  // namespace game
