/*
 * Turns the box's pixel size into a Box2D polygon fixture, reading the object's rectangle at
 * attach time when no size was set.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

Vec2 BoxCollider2D::size() const {
    return size_ ? *size_ : gameObject().rect().size();
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Refresh();
}

void BoxCollider2D::AttachTo(b2Body& body, b2FixtureDef& def) const {
    Vec2 extent = size();
    // SetAsBox takes half sizes: 40 pixels become 20 / kPixelsPerUnit.
    float halfWidth = Extent(extent.x) / 2 / kPixelsPerUnit;
    float halfHeight = Extent(extent.y) / 2 / kPixelsPerUnit;
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, ToPhysics(centre()), 0);
    def.shape = &shape;
    body.CreateFixture(&def);
}

}  // namespace engine
