/*
 * Ties one game object to one Box2D body and keeps their poses in step. Before a simulation step
 * PushObjectPose copies the object's position and angle into the body, and after it PullObjectPose
 * copies them back. The pose remembered at each sync tells moves made by game code from those made
 * by the simulation. Fixtures carry the address of their collider, which is how RemoveShape finds
 * the one to destroy.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Counter-clockwise degrees of a rectangle's x axis on the canvas.
float WorldAngle(const RectTransform& rect) {
    Affine toWorld = rect.localToWorld();
    return ToDegrees(std::atan2(toWorld.b, toWorld.a));
}

float ParentAngle(const GameObject& object) {
    return object.parent() ? WorldAngle(object.parent()->rect()) : 0;
}

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

b2Body* CreateBody(b2World& world, const GameObject& object) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // Canvas pixels become world units here: x = 250 turns into 2.5.
    def.position = ToPhysics(object.rect().position());
    def.angle = ToRadians(WorldAngle(object.rect()));
    return world.CreateBody(&def);
}

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, GameObject& object)
    : world_(world), object_(object), body_(CreateBody(world, object)) {
    // The body was just created at this pose, so the first push has nothing to do unless the
    // object moves first.
    RememberPose();
}

PhysicsBody::~PhysicsBody() {
    world_.DestroyBody(body_);
}

void PhysicsBody::SetRigidbody(Rigidbody2D* rigidbody) {
    // The old rigidbody lets go before the new one binds, because Bind(nullptr) still reads the
    // velocities from the body.
    if (rigidbody_) {
        rigidbody_->Bind(nullptr);
    }
    rigidbody_ = rigidbody;
    if (rigidbody_) {
        rigidbody_->Bind(body_);
    } else {
        SetType(*body_, BodyType::Static);
    }
}

void PhysicsBody::AddShape(const Collider2D& collider) {
    b2FixtureDef def;
    def.density = 1;
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.AttachTo(*body_, def);
}

void PhysicsBody::RemoveShape(const Collider2D& collider) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->GetUserData().pointer == reinterpret_cast<uintptr_t>(&collider)) {
            body_->DestroyFixture(fixture);
            // Losing its last shape would leave a dynamic body without mass.
            KeepMass(*body_);
            // The destroyed fixture must not be asked for its successor, so the loop ends here.
            return;
        }
    }
}

void PhysicsBody::SetType(b2Body& body, BodyType type) {
    body.SetType(ToBox2D(type));
    KeepMass(body);
}

// Box2D leaves a dynamic body without shapes massless, and gravity has no hold on it then;
// such a body weighs one unit instead.
void PhysicsBody::KeepMass(b2Body& body) {
    if (body.GetType() == b2_dynamicBody && body.GetMass() <= 0) {
        b2MassData unit{1, {0, 0}, 0};
        body.SetMassData(&unit);
    }
}

bool PhysicsBody::empty() const {
    return !rigidbody_ && !body_->GetFixtureList();
}

void PhysicsBody::PushObjectPose() {
    Vec2 position = object_.rect().position();
    float angle = WorldAngle(object_.rect());
    // Exact comparison works because both sides come from the same calculation on an unmoved
    // object.
    if (position == syncedPosition_ && angle == syncedAngle_) {
        return;
    }
    // A pose with a NaN or an infinity is not passed on, so the body stays where it was.
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle)) {
        body_->SetTransform(ToPhysics(position), ToRadians(angle));
    }
    RememberPose();
}

void PhysicsBody::PullObjectPose() {
    if (body_->GetType() == b2_staticBody) {
        return;
    }
    RectTransform& rect = object_.rect();
    // The body's angle is absolute and the object's is relative: a body at 90 degrees under a
    // parent at 30 gets a rotation of 60. The parent must already have its new pose.
    rect.rotation = ToDegrees(body_->GetAngle()) - ParentAngle(object_);
    rect.SetPosition(ToCanvas(body_->GetPosition()));
    RememberPose();
}

void PhysicsBody::RememberPose() {
    // Read back from the object, not the body, so rounding in the unit conversion does not look
    // like a move by game code.
    syncedPosition_ = object_.rect().position();
    syncedAngle_ = WorldAngle(object_.rect());
}

}  // namespace engine
