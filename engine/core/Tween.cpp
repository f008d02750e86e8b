/*
 * Runs timed changes of a value on a game object. Each factory ends in Custom, which builds a
 * shared State, hands it to TweenRunner and returns a Tween pointing at the same State, so a later
 * SetDelay or Kill reaches the running tween. Step moves the time on, passes eased progress to the
 * state's apply function and drops tweens that are finished, killed or without a target.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The start value is read when the tween is made, not when its delay ends, so changes to the rect
// during the delay are overwritten.
Tween Between(RectTransform& rect, float seconds, Ease ease, Vec2 from, Vec2 to,
              void (*set)(RectTransform&, Vec2)) {
    Ref<GameObject> owner = RefTo(&rect.owner());
    return Tween::Custom(rect.owner(), seconds, ease, [owner, from, to, set](float t) {
        if (owner) {
            set(owner->rect(), Lerp(from, to, t));
        }
    });
}

}  // namespace

Tween Tween::Custom(GameObject& target, float seconds, Ease ease,
                    std::function<void(float)> apply) {
    auto state = std::make_shared<State>();
    state->target = RefTo(&target);
    state->apply = std::move(apply);
    state->duration = seconds;
    state->ease = ease;
    TweenRunner::Get().Add(state);
    return Tween(state);
}

Tween Tween::AnchorPos(RectTransform& rect, Vec2 to, float seconds, Ease ease) {
    return Between(rect, seconds, ease, rect.anchoredPosition, to,
                   [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; });
}

Tween Tween::Position(RectTransform& rect, Vec2 to, float seconds, Ease ease) {
    return Between(rect, seconds, ease, rect.position(), to,
                   [](RectTransform& r, Vec2 v) { r.SetPosition(v); });
}

Tween Tween::Scale(RectTransform& rect, Vec2 to, float seconds, Ease ease) {
    return Between(rect, seconds, ease, rect.localScale, to,
                   [](RectTransform& r, Vec2 v) { r.localScale = v; });
}

Tween& Tween::OnComplete(std::function<void()> done) {
    state_->onComplete = std::move(done);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled() {
    state_->unscaled = true;
    return *this;
}

void Tween::Kill() {
    state_->killed = true;
}

bool Tween::IsActive() const {
    return !state_->killed && state_->target;
}

TweenRunner& TweenRunner::Get() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Step(float deltaTime, float unscaledDeltaTime) {
    // Completions may start new tweens; those begin next frame.
    auto running = tweens_;
    // The copied list shares its states, so a kill made by an earlier callback is seen here before
    // that tween moves.
    for (auto& tween : running) {
        if (tween->killed || !tween->target) {
            tween->killed = true;
            continue;
        }
        float step = tween->unscaled ? unscaledDeltaTime : deltaTime;
        // A step that outlasts the delay spends the rest on the tween: with 0.1 left and a step of
        // 0.25, elapsed grows by 0.15.
        float spareDelay = std::min(tween->delay, step);
        tween->delay -= spareDelay;
        tween->elapsed += step - spareDelay;
        if (tween->delay > 0) {
            continue;
        }
        // A zero duration finishes on its first step past the delay instead of dividing by zero.
        float t = tween->duration <= 0 ? 1 : std::min(1.0f, tween->elapsed / tween->duration);
        tween->apply(t >= 1 ? 1 : Evaluate(tween->ease, t));
        if (t >= 1) {
            // Marked before the callback, so IsActive is already false inside it.
            tween->killed = true;
            if (tween->onComplete) {
                tween->onComplete();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

void TweenRunner::KillOn(const GameObject* target) {
    for (auto& tween : tweens_) {
        if (!target || tween->target.get() == target) {
            tween->killed = true;
        }
    }
}

}  // namespace engine
