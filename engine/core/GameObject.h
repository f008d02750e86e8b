#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A named node of the scene tree with a rectangle and components. The world owns every
// object; create them with Create and remove them with Destroy.
class GameObject : public Lifetime {
  public:
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = found ? found : object.GetComponent<T>();
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& children() const { return children_; }
    // A direct child by name, or a path "a/b".
    GameObject* Find(std::string_view path) const;

    // Visits this object and its descendants in hierarchy order.
    void VisitSubtree(bool includeInactive,
                      const std::function<void(const GameObject&)>& visit) const;

    bool keptAcrossLoads() const;
    bool destroying() const { return destroying_; }

  private:
    friend class World;
    friend void DontDestroyOnLoad(GameObject* object);
    explicit GameObject(std::string objectName) : name(std::move(objectName)), rect_(*this) {}
    void Attach(std::unique_ptr<Component> component);

    RectTransform rect_;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool activeSelf_ = true;
    bool keptAcrossLoads_ = false;
    bool destroying_ = false;
};

// Removes the object with its children at the end of the frame, or after `delay` seconds
// of game time.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
// The object (a root) survives scene loads.
void DontDestroyOnLoad(GameObject* object);
// Shows or hides an object that a field may have left unset.
void SetActive(const Ref<GameObject>& object, bool active);

// A template builds an object tree under `parent` and returns its root.
using Template = std::function<GameObject&(GameObject* parent)>;
GameObject& Instantiate(const Template& templ, GameObject* parent = nullptr);

}  // namespace engine
