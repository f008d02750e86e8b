/*
 * Releasing the pointer starts a routine that takes a share of the remaining distance off each
 * frame; pressing again stops it, so it doesn't pull against the player.
 */
#include "game/effects/SmoothReturnToOrigin.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SmoothReturnToOrigin::OnPointerDown(const engine::PointerEvent&) {
    if (returning_) {
        StopRoutine(returning_);
        returning_ = 0;
    }
}

void SmoothReturnToOrigin::OnPointerUp(const engine::PointerEvent&) {
    returning_ = StartRoutine(ReturnHome());
}

// The world's origin is the middle of the canvas; 0.01 world units is one pixel.
engine::Routine SmoothReturnToOrigin::ReturnHome() {
    const engine::Vec2 origin = engine::RectTransform::kCanvasSize * 0.5f;
    for (;;) {
        engine::Vec2 away = rect().position() - origin;
        // Taking shares alone would only creep closer, so the last pixel is a snap.
        if (away.Length() <= 0.01f * engine::kPixelsPerUnit) {
            rect().SetPosition(origin);
            co_return;
        }
        // The clamp keeps a long frame from overshooting; at speed 1, a 0.02 s frame covers 2% of
        // the gap.
        float step = std::clamp(returnSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        rect().SetPosition(origin + away * (1 - step));
        co_await engine::NextFrame();
    }
}

}  // namespace game
