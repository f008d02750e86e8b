#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The local video: a short clip with a countdown. Closed after the countdown it was
// watched; closed before, it was skipped. It ends once, however often it is closed.
class RewardedVideo : public engine::Component {
  public:
    float seconds = 5;
    engine::Ref<engine::Label> countdownText;
    engine::Ref<engine::GameObject> clip;
    std::vector<engine::Ref<engine::GameObject>> coins;  // rain down the clip, in turn
    float coinFall = 900;  // how far a coin's middle falls, top to bottom of the clip
    std::function<void(bool watched)> finished;

    void Update() override;
    void OnDestroy() override;

    void AdClose();

  private:
    // Long enough to see it go; a second press meanwhile lands on a closed video.
    static constexpr float kCloseSeconds = 0.4f;

    void Animate();
    void Finish(bool watched);

    float elapsed_ = 0;  // real time: a video does not run faster in a sped-up game
    float closing_ = -1;
};

}  // namespace game
