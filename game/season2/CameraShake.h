#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// The season-2 camera: it follows the big glimbo and shakes on request, the shake dying
// away over its duration. The canvas has no camera of its own, so the camera's moves show
// as the world it looks at moving the other way.
class CameraShake : public engine::Component {
  public:
    static constexpr float kDefaultAmount = 24;  // canvas pixels

    float SHAKE_MaxDuration = 0;
    float shakeDuration = 0;
    float SHAKE_MaxAmount = kDefaultAmount;
    float shakeAmount = kDefaultAmount;
    float decreaseFactor = 1;
    engine::Vec2 originalPos;
    engine::Ref<engine::GameObject> glimbo;
    // What the camera sees move; the big glimbo among them.
    std::vector<engine::Ref<engine::GameObject>> world;

    void SetShakeCamera(float shakeDuration, float shakeAmount);

    void Start() override;
    void LateUpdate() override;

  private:
    void ShowWorldFrom(engine::Vec2 camera);
    static engine::Vec2 InsideUnitSphere();

    engine::Vec2 position_;  // the camera's, relative to the glimbo's place at the start
    engine::Vec2 rest_;
    engine::Vec2 shown_;  // how far the world is moved from where its objects lie
};

}  // namespace game
