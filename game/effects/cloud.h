#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

// A puff that shrinks a little, rises, fades after two seconds and is gone after seven.
class cloud : public engine::Component {
  public:
    float endValue = 0;
    float duration = 2;
    engine::Ref<engine::Image> sr;

    void Start() override;
    void Update() override;

  private:
    engine::Routine Fade();
    bool destroyRequested_ = false;
};

}  // namespace game
