/*
 * Turns the pixel radius into a Box2D circle fixture, reading the object's rectangle at attach
 * time when no radius was set.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

float CircleCollider2D::radius() const {
    if (radius_) {
        return *radius_;
    }
    Vec2 size = gameObject().rect().size();
    // The shorter side decides, whatever its sign: 40 by -30 gives 15.
    return std::min(std::abs(size.x), std::abs(size.y)) / 2;
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void CircleCollider2D::AttachTo(b2Body& body, b2FixtureDef& def) const {
    b2CircleShape shape;
    shape.m_p = ToPhysics(centre());
    shape.m_radius = Extent(radius()) / kPixelsPerUnit;
    def.shape = &shape;
    body.CreateFixture(&def);
}

}  // namespace engine
