#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

class b2World;

namespace engine {

class Collider2D;
class GameObject;
class PhysicsBody;
class Rigidbody2D;
class TriggerContacts;

// The 2D simulation behind Rigidbody2D and the colliders, in world units of
// kPixelsPerUnit canvas pixels. The frame loop steps it once per frame, after the tweens.
class PhysicsWorld {
  public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    static PhysicsWorld& Get();

    // Takes the positions game code gave the objects, advances the simulation, moves the
    // objects of moving bodies, then reports the trigger contacts that began.
    static void Step(float deltaTime);

    // World units per second squared.
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    std::size_t bodyCount() const { return bodies_.size(); }

    // Rigidbody2D and the colliders join and leave as they are switched on and off.
    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

  private:
    PhysicsWorld();
    ~PhysicsWorld();

    void Advance(float deltaTime);
    PhysicsBody* Find(const GameObject& object) const;
    PhysicsBody& FindOrCreate(GameObject& object);
    void RemoveIfEmpty(PhysicsBody* body);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<TriggerContacts> contacts_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
};

}  // namespace engine
