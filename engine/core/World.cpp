/*
 * Carries components from attachment to destruction. An attached component is woken at once or,
 * during a build, when the outermost scope closes; after that the phases reach it while it is
 * live, and Update and LateUpdate wait until StartPhase has started it. Destroy requests collect
 * in queues that FlushDestroys empties, while UnloadScene and Clear destroy directly. The objects
 * are owned here, whereas the component lists hold plain pointers that must be dropped before a
 * component goes away.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    }
    return object;
}

void World::OnAttached(Component& component) {
    components_.push_back(&component);
    if (buildDepth_ > 0) {
        component.pendingBuild_ = true;
        pending_.push_back(&component);
    } else {
        Wake(component);
    }
}

// May be called repeatedly: awake_ limits Claim and Awake to one successful pass, and live_ keeps
// OnEnable from running twice without a Disable between. A component on an inactive object is left
// untouched until the object becomes active.
void World::Wake(Component& component) {
    if (component.destroyed_ || !component.gameObject().activeInHierarchy()) {
        return;
    }
    if (!component.awake_) {
        if (!component.Claim()) {
            // A component refused by Claim is marked at once so the phases skip it, while its
            // object stays until the next flush.
            component.destroyed_ = true;
            RequestDestroy(component.gameObject(), 0);
            return;
        }
        component.awake_ = true;
        component.Awake();
    }
    // Activity is checked again because Awake may have deactivated the object.
    if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy()) {
        component.live_ = true;
        component.OnEnable();
    }
}

void World::Disable(Component& component) {
    if (component.live_) {
        // Cleared before the callback, so disabling again from inside OnDisable does nothing.
        component.live_ = false;
        component.OnDisable();
    }
}

void World::OnActiveChanged(GameObject& object, bool wasActive) {
    bool active = object.activeInHierarchy();
    if (active == wasActive) {
        return;
    }
    // Gathered before any callback runs, since OnEnable or OnDisable may change the hierarchy
    // being walked.
    std::vector<Component*> affected;
    object.VisitSubtree(true, [&](const GameObject& node) {
        for (const auto& component : node.components_) {
            affected.push_back(component.get());
        }
    });
    for (Component* component : affected) {
        // WakePending will wake this one later and checks the active state then.
        if (component->pendingBuild_) {
            continue;
        }
        if (active) {
            Wake(*component);
        } else {
            Disable(*component);
            // A deactivated object's sequences end with it.
            Scheduler::Get().StopAll(*component);
        }
    }
}

void World::OnEnabledChanged(Component& component) {
    if (component.pendingBuild_ || component.destroyed_) {
        return;
    }
    if (component.enabled_) {
        Wake(component);
    } else {
        Disable(component);
    }
}

World::BuildScope::BuildScope() {
    ++World::Get().buildDepth_;
}

World::BuildScope::~BuildScope() {
    World& world = World::Get();
    if (--world.buildDepth_ == 0) {
        world.WakePending();
    }
}

void World::WakePending() {
    // Taken out of the member first: an Awake may open its own BuildScope, which fills pending_
    // and runs this method again.
    std::vector<Component*> pending = std::move(pending_);
    pending_.clear();
    // All flags are cleared before the first Wake, so an Awake that activates a later component's
    // object can wake it right away; its own turn below then changes nothing.
    for (Component* component : pending) {
        component->pendingBuild_ = false;
    }
    for (Component* component : pending) {
        Wake(*component);
    }
}

void World::RequestDestroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The due time is in scaled game time, so a time scale of 0 holds the destroy back.
        delayed_.push_back({RefTo(&object), Time::time() + delay});
    } else {
        destroyQueue_.push_back(RefTo(&object));
    }
}

void World::RequestDestroy(Component& component) {
    componentQueue_.push_back(RefTo(&component));
}

template <class Phase>
void World::RunLive(Phase phase) {
    // The count is fixed up front, so components attached during a phase wait for the next one.
    // Indexing is needed because an attachment may reallocate the vector.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component->live_ && !component->destroyed_) {
            phase(*component);
        }
    }
}

void World::StartPhase() {
    RunLive([](Component& component) {
        if (!component.started_) {
            // Set before the call, so Start runs once per component, in the first StartPhase that
            // finds it live.
            component.started_ = true;
            component.Start();
        }
    });
}

void World::UpdatePhase() {
    RunLive([](Component& component) {
        if (component.started_) {
            component.Update();
        }
    });
}

void World::LateUpdatePhase() {
    RunLive([](Component& component) {
        if (component.started_) {
            component.LateUpdate();
        }
    });
}

void World::BroadcastPause(bool paused) {
    RunLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::FlushDestroys() {
    double now = Time::time();
    for (auto& delayed : delayed_) {
        // An object due at 12 is queued by the first flush at time 12 or later. Clearing the
        // reference marks the entry for removal below, along with entries whose object is already
        // gone.
        if (delayed.object && delayed.at <= now) {
            destroyQueue_.push_back(delayed.object);
            delayed.object = nullptr;
        }
    }
    std::erase_if(delayed_, [](const Delayed& delayed) { return !delayed.object; });
    // OnDestroy may ask for more destroys; keep going until none are left.
    while (!destroyQueue_.empty() || !componentQueue_.empty()) {
        // The batch moves to locals so that requests made by OnDestroy land in the emptied queues
        // and are handled by the next pass.
        auto objects = std::move(destroyQueue_);
        auto components = std::move(componentQueue_);
        destroyQueue_.clear();
        componentQueue_.clear();
        for (auto& component : components) {
            if (component) {
                component->destroyed_ = true;
                Disable(*component);
                Scheduler::Get().StopAll(*component);
                if (component->awake_) {
                    component->OnDestroy();
                }
                GameObject& owner = component->gameObject();
                // The plain pointers go first, because removing the component from its owner ends
                // its storage.
                std::erase(components_, component.get());
                std::erase(pending_, component.get());
                std::erase_if(owner.components_,
                              [&](const auto& c) { return c.get() == component.get(); });
            }
        }
        for (auto& object : objects) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
}

void World::DestroyNow(GameObject& object) {
    object.destroying_ = true;
    std::vector<GameObject*> subtree;
    object.VisitSubtree(
        true, [&](const GameObject& node) { subtree.push_back(const_cast<GameObject*>(&node)); });
    // The whole subtree is disabled and its routines stopped before the first OnDestroy, so those
    // callbacks run while every node and component of the subtree still exists.
    for (GameObject* node : subtree) {
        for (const auto& component : node->components_) {
            component->destroyed_ = true;
            Disable(*component);
            Scheduler::Get().StopAll(*component);
        }
    }
    for (GameObject* node : subtree) {
        for (const auto& component : node->components_) {
            // A component that never woke gets no OnDestroy.
            if (component->awake_) {
                component->OnDestroy();
            }
        }
    }
    // Without this the surviving parent would keep a pointer to a freed child.
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
    }
    // Nodes are first marked dead, then freed together by the erase below.
    for (GameObject* node : subtree) {
        Forget(*node);
    }
    std::erase_if(objects_, [](const auto& owned) { return !owned->alive(); });
}

void World::Forget(GameObject& object) {
    for (const auto& component : object.components_) {
        component->EndLife();
        std::erase(components_, component.get());
        std::erase(pending_, component.get());
    }
    object.EndLife();
}

void World::UnloadScene() {
    // Roots returns its own list, so DestroyNow can shrink objects_ during the loop. The kept flag
    // is read on roots alone: a flagged child goes with its unflagged root.
    for (GameObject* root : Roots()) {
        if (!root->keptAcrossLoads_) {
            DestroyNow(*root);
        }
    }
}

void World::Clear() {
    for (GameObject* root : Roots()) {
        DestroyNow(*root);
    }
    // Requests still queued, including those made by OnDestroy just above, are dropped because
    // their objects are gone.
    delayed_.clear();
    destroyQueue_.clear();
    componentQueue_.clear();
    pending_.clear();
    Scheduler::Get().Clear();
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->parent_ && object->alive()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace engine
