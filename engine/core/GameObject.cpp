/*
 * Keeps the links and active flags of the scene tree and tells the World of changes; the World
 * also creates objects and takes the requests to remove them. An object is active only while it
 * and all its ancestors have their own flag set. SetActive and SetParent therefore note the old
 * state, make the change and then pass the old state on.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move empties the pointer; the World hears of the component once it has its
    // owner and is stored.
    Component& attached = *component;
    components_.push_back(std::move(component));
    World::Get().OnAttached(attached);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    World::Get().OnActiveChanged(*this, wasActive);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* node = this; node; node = node->parent_) {
        if (!node->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // Must be read before relinking, while the old ancestors can still be reached.
    bool wasActive = activeInHierarchy();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    World::Get().OnActiveChanged(*this, wasActive);
}

// For "a/b" the head is "a", and "b" is then sought under the first child of that name; a later
// sibling also named "a" is not tried.
GameObject* GameObject::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (GameObject* child : children_) {
        if (child->name == head) {
            return head.size() == path.size() ? child : child->Find(path.substr(head.size() + 1));
        }
    }
    return nullptr;
}

void GameObject::VisitSubtree(bool includeInactive,
                              const std::function<void(const GameObject&)>& visit) const {
    if (!includeInactive && !activeSelf_) {
        return;
    }
    visit(*this);
    for (const GameObject* child : children_) {
        child->VisitSubtree(includeInactive, visit);
    }
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root->keptAcrossLoads_;
}

void Destroy(GameObject* object, float delay) {
    if (object) {
        World::Get().RequestDestroy(*object, delay);
    }
}

void Destroy(Component* component) {
    if (component) {
        World::Get().RequestDestroy(*component);
    }
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object && !object->parent()) {
        object->keptAcrossLoads_ = true;
    }
}

GameObject& Instantiate(const Template& templ, GameObject* parent) {
    // Lives until the template has returned, so the whole tree is built within the scope.
    World::BuildScope build;
    return templ(parent);
}

}  // namespace engine
