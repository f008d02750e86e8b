/*
 * Keeps a body's type, gravity scale and motion in the component and forwards them to Box2D while
 * a body is bound. Enabling registers with PhysicsWorld, which hands over the body through Bind;
 * disabling takes it back the same way. Setters therefore work at any time, with or without a
 * body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (body_) {
        PhysicsBody::SetType(*body_, type_);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
    }
}

Vec2 Rigidbody2D::velocity() const {
    // Without a body the stored value answers; with one, the simulation may have changed the speed
    // since it was set.
    if (!body_) {
        return velocity_;
    }
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? ToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(ToRadians(degreesPerSecond));
    }
}

void Rigidbody2D::Bind(b2Body* body) {
    if (body_) {
        // Keep the motion, so the object moves on as it was when it comes back.
        velocity_ = velocity();
        // Must run before body_ is replaced, since both getters read from the old body.
        angularVelocity_ = angularVelocity();
    }
    body_ = body;
    if (body_) {
        ApplySettings();
    }
}

void Rigidbody2D::ApplySettings() {
    // The type goes first: Box2D ignores velocities set on a static body, which is what a new body
    // is.
    PhysicsBody::SetType(*body_, type_);
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearVelocity({velocity_.x, velocity_.y});
    body_->SetAngularVelocity(ToRadians(angularVelocity_));
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().RemoveRigidbody(*this);
}

}  // namespace engine
