#pragma once

#include "engine/core/Component.h"

namespace engine {

// Like Singleton, but later instances stay and work; only the first live one is reachable
// through Instance().
template <class T>
class FirstLive : public Component {
  public:
    static T* Instance() { return instance_.get(); }

  protected:
    bool Claim() override {
        if (!instance_) {
            instance_ = RefTo(static_cast<T*>(this));
        }
        return true;
    }

  private:
    static inline Ref<T> instance_;
};

}  // namespace engine
