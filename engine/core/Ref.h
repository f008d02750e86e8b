#pragma once

#include <memory>

namespace engine {

// A checked reference: it reads as null once its target is destroyed, so a pointer kept
// across frames or scene loads can never dangle.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::weak_ptr<const void> life) : target_(target), life_(std::move(life)) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

// Base of everything a Ref can point at.
class Lifetime {
  public:
    std::weak_ptr<const void> life() const { return life_; }
    bool alive() const { return life_ != nullptr; }

  protected:
    void EndLife() { life_.reset(); }

  private:
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

// A checked reference to anything with a Lifetime (objects and components).
template <class T>
Ref<T> RefTo(T* target) {
    return target ? Ref<T>(target, target->life()) : Ref<T>();
}

}  // namespace engine
