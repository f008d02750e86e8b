#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// The first live instance registers itself; a later duplicate removes its own object and
// does nothing else. A destroyed instance counts as none.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() { return instance_.get(); }

  protected:
    bool Claim() override {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self) {
            return false;
        }
        instance_ = RefTo(self);
        return true;
    }

  private:
    static inline Ref<T> instance_;
};

}  // namespace engine
