#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

// Collects the trigger contacts that begin during a step and reports them after it, when
// game code may change the world again.
class TriggerContacts final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    // Calls OnTriggerEnter2D on every component of both objects of each contact begun since
    // the last call, skipping colliders that have been switched off or destroyed meanwhile.
    void Dispatch();

  private:
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };
    static void Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other);

    std::vector<Pair> begun_;
};

}  // namespace engine
