#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Squash-and-release bounce and a positional jitter, for labels, pictures and cabinets.
class Bounce2d : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageTransform;  // own object unless set
    float speed = 0.1f;
    engine::Ref<engine::Component> anm;  // an animation paused while a bounce runs
    engine::Vec2 startScale{1, 1};
    float multiplier = 0.9f;
    engine::Vec2 originalPosition;
    bool playAudio = false;

    void Awake() override;

    void Bounce();
    void ExpoBounce();
    void ShakeImage(float shakeDuration, float shakeMagnitude, int shakeCount);

  private:
    engine::Routine BounceRoutine(engine::Ease squash);
    engine::Routine Shake(float duration, float magnitude, int count);
};

}  // namespace game
