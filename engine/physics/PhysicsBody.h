#pragma once

#include "engine/core/Math.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
enum class BodyType;

// The one Box2D body of an object that takes part in the simulation. Its Rigidbody2D, if
// any, decides how it moves; colliders alone make it static. It exists only while one of
// them is live, and they all leave before their object is destroyed.
class PhysicsBody {
  public:
    PhysicsBody(b2World& world, GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject& object() const { return object_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    void SetRigidbody(Rigidbody2D* rigidbody);
    void AddShape(const Collider2D& collider);
    void RemoveShape(const Collider2D& collider);
    bool empty() const;

    static void SetType(b2Body& body, BodyType type);

    // Moves the body to its object if game code moved or turned the object since the last
    // sync (teleports, kinematic objects driven by code, moved parents).
    void PushObjectPose();
    // Moves a moving body's object to where the simulation put it.
    void PullObjectPose();

  private:
    static void KeepMass(b2Body& body);
    void RememberPose();

    b2World& world_;
    GameObject& object_;
    b2Body* body_;
    Rigidbody2D* rigidbody_ = nullptr;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;
};

}  // namespace engine
