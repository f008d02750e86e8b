/*
 * Records the pointer's path as a queue of ageing points and paints it as a chain of tapering
 * quads. Update ages and drops points before it adds a new one, and Draw only reads what Update
 * left. Points stay in canvas space and are turned into local space at each draw.
 */
#include "game/minigames/katana/BladeTrail.h"

#include <algorithm>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Closer pointer samples than this add nothing a player could see.
constexpr float kSampleSpacing = 6;

}  // namespace

BladeTrail::BladeTrail() {
    raycastTarget = false;
}

void BladeTrail::Update() {
    for (Point& point : points_) {
        point.age += engine::Time::unscaledDeltaTime();
    }
    // New points join at the back and all age alike, so the front is the oldest and the loop can
    // stop at the first one still young.
    while (!points_.empty() && points_.front().age > lifetime) {
        points_.pop_front();
    }
    // Without this a new press would be joined to the end of the previous streak by a straight
    // line.
    if (engine::Input::GetMouseButtonDown()) {
        points_.clear();
    }
    if (engine::Input::GetMouseButton() || engine::Input::GetMouseButtonUp()) {
        Follow(engine::Input::mousePosition());
    }
}

void BladeTrail::Follow(engine::Vec2 pointer) {
    // Measured from the last kept point, not the last frame, so slow movement adds up: at 2 pixels
    // a frame, every third frame leaves a point.
    if (points_.empty() || (pointer - points_.back().at).Length() >= kSampleSpacing) {
        points_.push_back({pointer, 0});
    }
}

void BladeTrail::Draw(engine::Painter& painter) {
    const engine::Affine toLocal = rect().localToWorld().Inverse();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const engine::Vec2 from = toLocal.Apply(points_[i - 1].at);
        const engine::Vec2 to = toLocal.Apply(points_[i].at);
        const engine::Vec2 along = to - from;
        const float length = along.Length();
        if (length <= 0) {
            continue;
        }
        // Young points are wide and opaque; the tail thins to a needle.
        auto half = [this](const Point& point) {
            // With the default width of 44 the half width is 22 at age 0, 11 at half the lifetime
            // and never below 1.1.
            return width / 2 * std::clamp(1 - point.age / lifetime, 0.05f, 1.0f);
        };
        const engine::Vec2 normal{-along.y / length, along.x / length};
        const engine::Vec2 back = normal * half(points_[i - 1]);
        const engine::Vec2 front = normal * half(points_[i]);
        const float opacity = std::clamp(1 - points_[i].age / lifetime, 0.0f, 1.0f);
        // The corners run round the outline, up one side and back down the other, so the quad does
        // not cross itself.
        painter.FillPolygon({from + back, to + front, to - front, from - back},
                            engine::Fill::Solid(color.WithAlpha(color.a * opacity)));
    }
}

}  // namespace game
