#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;

// A running tween. Time bookkeeping lives here; applying the value is the setter's job.
// It dies with its object.
class Tween {
  public:
    struct State {
        Ref<GameObject> target;
        std::function<void(float)> apply;  // eased progress 0..1
        std::function<void()> onComplete;
        float duration = 0;
        float elapsed = 0;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool killed = false;
    };

    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

    static Tween AnchorPos(RectTransform& rect, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
    static Tween Position(RectTransform& rect, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
    static Tween Scale(RectTransform& rect, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
    // Any value: `apply` gets the eased progress from 0 to 1.
    static Tween Custom(GameObject& target, float seconds, Ease ease,
                        std::function<void(float)> apply);

    Tween& OnComplete(std::function<void()> done);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled();
    void Kill();
    bool IsActive() const;

  private:
    std::shared_ptr<State> state_;
};

class TweenRunner {
  public:
    static TweenRunner& Get();

    void Add(std::shared_ptr<Tween::State> state) { tweens_.push_back(std::move(state)); }
    // Advances every tween by the frame's time, applies values and calls completions.
    void Step(float deltaTime, float unscaledDeltaTime);
    // Tweens on this object (or all when null) end without completing.
    void KillOn(const GameObject* target);
    std::size_t Count() const { return tweens_.size(); }
    void Clear() { tweens_.clear(); }

  private:
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace engine
