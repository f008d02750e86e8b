#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace game {

// A label or sign that rises, then fades out and goes.
class goupandfade : public engine::Component {
  public:
    float floatspeed = 120;
    float destroydat = 0.6f;
    float destroyTimer = 0;
    bool started = false;
    float duration = 2;
    float endValue = 0;
    engine::Ref<engine::Graphic> sr;

    static constexpr float kGoneBelow = 0.05f;

    void Update() override;

  private:
    float fadeFrom_ = 1;
    float fadeTime_ = 0;
};

}  // namespace game
