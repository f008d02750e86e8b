/*
 * Records sensor contacts while Box2D is stepping and tells the components of both objects about
 * them in Dispatch. BeginContact only queues pairs, because the world is locked during a step and
 * callbacks may want to change it.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool TakesPart(const Ref<Collider2D>& collider) {
    return collider && collider->isActiveAndEnabled();
}

}  // namespace

void TriggerContacts::BeginContact(b2Contact* contact) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    if (a.IsSensor() || b.IsSensor()) {
        begun_.push_back({RefTo(ColliderOf(a)), RefTo(ColliderOf(b))});
    }
}

void TriggerContacts::Dispatch() {
    // The queue is taken out first, so contacts that begin during the callbacks wait for the next
    // Dispatch.
    std::vector<Pair> begun = std::move(begun_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    begun_.clear();
    for (const Pair& pair : begun) {
        Notify(pair.a, pair.b);
        Notify(pair.b, pair.a);
    }
}

void TriggerContacts::Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    if (!TakesPart(self) || !TakesPart(other)) {
        return;
    }
    // A receiver may add components or switch either object off.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : self->gameObject().components()) {
        receivers.push_back(RefTo(component.get()));
    }
    for (const Ref<Component>& receiver : receivers) {
        // Checked again for each receiver, since the one before may have disabled or destroyed
        // either collider.
        if (!TakesPart(self) || !TakesPart(other)) {
            return;
        }
        if (receiver) {
            receiver->OnTriggerEnter2D(other->gameObject());
        }
    }
}

}  // namespace engine
