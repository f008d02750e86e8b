#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class RectTransform;

// Behaviour attached to a GameObject. The engine calls, per frame and in creation order:
// Start (once, before the first Update), Update, then routines, LateUpdate. Awake and
// OnEnable run when the object first becomes active (after its scene or template is
// built); OnDisable when it, or the component, is switched off; OnDestroy when destroyed.
class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    RectTransform& rect() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    std::uint64_t StartRoutine(Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  protected:
    // Wiring the component cannot work without. A missing target logs an error the first
    // time this field is asked for, so a scene that forgot it shows in the log at once
    // instead of the component quietly doing nothing.
    template <class T>
    T* Required(const Ref<T>& wired, const char* field) const {
        T* target = wired.get();
        if (!target) {
            ReportMissing(field);
        }
        return target;
    }

    // Called right before Awake; a component that refuses (a duplicate singleton) is never
    // woken and its object is removed.
    virtual bool Claim() { return true; }

  private:
    void ReportMissing(const char* field) const;

    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool pendingBuild_ = false;
    bool destroyed_ = false;
    mutable std::vector<std::string> reportedMissing_;
};

}  // namespace engine
