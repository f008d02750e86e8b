/*
 * Owns the Box2D world and the bodies of the objects that take part in it. Rigidbodies and
 * colliders register here; the first to arrive for an object creates its body, and the body goes
 * when the last one leaves. Each frame Advance pushes object poses in, runs the solver, pulls the
 * new poses out and then dispatches the collected trigger contacts. That order matters, since
 * contact callbacks run game code that may add or remove bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {
namespace {

// A long frame is simulated in several steps, so fast bodies do not pass through others.
constexpr float kLongestStep = 1.0f / 60;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Counts the ancestors: 0 for a root, 2 for a grandchild.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* node = object.parent(); node; node = node->parent()) {
        ++depth;
    }
    return depth;
}

// A child placed before its parent moves would be carried off by the parent's move.
std::vector<PhysicsBody*> ParentsFirst(const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    std::vector<std::pair<int, PhysicsBody*>> byDepth;
    for (const auto& body : bodies) {
        byDepth.emplace_back(Depth(body->object()), body.get());
    }
    // Bodies at equal depth keep their order in bodies_, so the result is the same from frame to
    // frame.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PhysicsBody*> ordered;
    for (const auto& [depth, body] : byDepth) {
        ordered.push_back(body);
    }
    return ordered;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Created on first use and shared from then on by Step and the components.
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2{kDefaultGravity.x, kDefaultGravity.y})),
      contacts_(std::make_unique<TriggerContacts>()) {
    // Box2D keeps only a plain pointer to the listener, so contacts_ must stay in place while the
    // world is stepped.
    world_->SetContactListener(contacts_.get());
    // Game code changes gravity scales and positions at any time; a sleeping body would
    // miss those, and the game has few bodies.
    world_->SetAllowSleeping(false);
}

// Members are destroyed in reverse order of declaration. bodies_ goes first, while the world that
// each PhysicsBody calls to destroy its body still exists.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float deltaTime) {
    Get().Advance(deltaTime);
}

void PhysicsWorld::Advance(float deltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(deltaTime > 0)) {
        return;
    }
    deltaTime = std::min(deltaTime, Time::kMaximumDeltaTime);
    for (const auto& body : bodies_) {
        body->PushObjectPose();
    }
    // A scene without bodies has nothing to simulate, and each step reads the clock.
    int steps =
        bodies_.empty() ? 0 : std::max(1, static_cast<int>(std::ceil(deltaTime / kLongestStep)));
    // The steps share the frame time equally: 0.02 s gives ceil(1.2) = 2 steps of 0.01 s.
    for (int i = 0; i < steps; ++i) {
        world_->Step(deltaTime / steps, kVelocityIterations, kPositionIterations);
    }
    for (PhysicsBody* body : ParentsFirst(bodies_)) {
        body->PullObjectPose();
    }
    // Comes after the loops over bodies_, which a callback could otherwise change while they run.
    contacts_->Dispatch();
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rigidbody) {
    PhysicsBody& body = FindOrCreate(rigidbody.gameObject());
    // Adding the same rigidbody again passes this check and just binds it anew.
    if (body.rigidbody() && body.rigidbody() != &rigidbody) {
        Log::Warning("\"" + rigidbody.gameObject().name +
                     "\" has more than one Rigidbody2D; only the first one moves it");
        return;
    }
    body.SetRigidbody(&rigidbody);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rigidbody) {
    PhysicsBody* body = Find(rigidbody.gameObject());
    // A rigidbody turned away by AddRigidbody never had the body, so its removal must not unbind
    // the one in charge.
    if (body && body->rigidbody() == &rigidbody) {
        body->SetRigidbody(nullptr);
        RemoveIfEmpty(body);
    }
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    FindOrCreate(collider.gameObject()).AddShape(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    PhysicsBody* body = Find(collider.gameObject());
    if (body) {
        body->RemoveShape(collider);
        RemoveIfEmpty(body);
    }
}

PhysicsBody* PhysicsWorld::Find(const GameObject& object) const {
    auto found = std::find_if(bodies_.begin(), bodies_.end(),
                              [&](const auto& body) { return &body->object() == &object; });
    return found == bodies_.end() ? nullptr : found->get();
}

PhysicsBody& PhysicsWorld::FindOrCreate(GameObject& object) {
    if (PhysicsBody* body = Find(object)) {
        return *body;
    }
    bodies_.push_back(std::make_unique<PhysicsBody>(*world_, object));
    return *bodies_.back();
}

void PhysicsWorld::RemoveIfEmpty(PhysicsBody* body) {
    if (body->empty()) {
        // This destroys the PhysicsBody and its Box2D body, so callers must not use `body`
        // afterwards.
        std::erase_if(bodies_, [&](const auto& owned) { return owned.get() == body; });
    }
}

}  // namespace engine
