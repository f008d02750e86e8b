#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// One glimbo or robot up out of a hole: it rises, sinks and counts one hit at most.
class Whackable : public engine::Component {
  public:
    bool isGlimbo = true;
    engine::Ref<engine::GameObject> distract;
    engine::Ref<engine::GameObject> overlayImage;
    engine::Ease defaultCurveGo = engine::Ease::OutBack;
    engine::Ease defaultCurveBack = engine::Ease::InQuad;
    float startY = -100;
    float endY = 30;
    float animationDuration = 0.5f;
    bool whacked = false;

    void Start() override;

    void OnWhacked();
    void EnableDistract();

  private:
    void Squash();
};

}  // namespace game
