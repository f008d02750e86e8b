#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns every live object and calls their components at the fixed points of a frame.
// Destroys are requests, applied at the end of the frame, never in the middle of a phase.
class World {
  public:
    static World& Get();

    GameObject& CreateObject(std::string name, GameObject* parent);
    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    void OnEnabledChanged(Component& component);

    // Components added while a build runs wake together when the outermost build ends,
    // after the builder has set their fields.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    void RequestDestroy(GameObject& object, float delay);
    void RequestDestroy(Component& component);

    void StartPhase();
    void UpdatePhase();
    void LateUpdatePhase();
    // Applies the destroys that are due.
    void FlushDestroys();
    // Destroys every object that is not kept across loads, at once.
    void UnloadScene();
    // Destroys everything (tests and shutdown).
    void Clear();

    void BroadcastPause(bool paused);

    // Roots in creation order.
    std::vector<GameObject*> Roots() const;
    const std::vector<Component*>& Components() const { return components_; }
    std::size_t ObjectCount() const { return objects_.size(); }

  private:
    void Wake(Component& component);
    void Disable(Component& component);
    void DestroyNow(GameObject& object);
    void Forget(GameObject& object);
    void WakePending();
    template <class Phase>
    void RunLive(Phase phase);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pending_;
    struct Delayed {
        Ref<GameObject> object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentQueue_;
    int buildDepth_ = 0;
};

}  // namespace engine
