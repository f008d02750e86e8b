/*
 * Animates a squash and a jitter around a rest state that Awake records. Both bounces share one
 * routine and differ in the easing of the squash and in the sound. Scaling applies to this object,
 * while shaking moves imageTransform, which may be another object.
 */
#include "game/effects/Bounce2d.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/audio/AudioInstancer.h"

namespace game {

void Bounce2d::Awake() {
    if (!imageTransform) {
        imageTransform = engine::RefTo(&gameObject());
    }
    startScale = rect().localScale;
    originalPosition = imageTransform->rect().anchoredPosition;
}

void Bounce2d::Bounce() {
    StartRoutine(BounceRoutine(engine::Ease::InBounce));
    if (playAudio) {
        if (AudioInstancer* audio = AudioInstancer::Instance()) {
            audio->PlayAudioString("bounce", true, 0.8f);
        }
    }
}

void Bounce2d::ExpoBounce() {
    StartRoutine(BounceRoutine(engine::Ease::InExpo));
}

engine::Routine Bounce2d::BounceRoutine(engine::Ease squash) {
    co_await engine::WaitEndOfFrame();
    if (anm) {
        anm->SetEnabled(false);
    }
    engine::Ref<Bounce2d> self = engine::RefTo(this);
    // Both halves aim at values derived from startScale, not the current scale, so overlapping
    // bounces do not shrink the object further. With {1, 1} and 0.9 it goes to {0.9, 0.9} and
    // back. The callbacks hold a Ref because the component may be gone when a tween completes.
    engine::Tween::Scale(rect(), startScale * multiplier, speed, squash).OnComplete([self] {
        if (!self) {
            return;
        }
        engine::Tween::Scale(self->rect(), self->startScale, self->speed, engine::Ease::OutBounce)
            .OnComplete([self] {
                if (self && self->anm) {
                    self->anm->SetEnabled(true);
                }
            });
    });
}

void Bounce2d::ShakeImage(float shakeDuration, float shakeMagnitude, int shakeCount) {
    if (!imageTransform) {
        engine::Log::Error("RectTransform not assigned.");
        return;
    }
    StartRoutine(Shake(shakeDuration, shakeMagnitude, shakeCount));
}

engine::Routine Bounce2d::Shake(float duration, float magnitude, int count) {
    engine::RandomStream& random = engine::Random::Effects();
    for (int i = 0; i < count; ++i) {
        for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
            // The target can disappear between frames, so it is checked again after each wait.
            if (!imageTransform) {
                co_return;
            }
            // Each offset starts from the recorded position, so the jitter does not drift.
            imageTransform->rect().anchoredPosition =
                originalPosition + engine::Vec2{random.Range(-magnitude, magnitude),
                                                random.Range(-magnitude, magnitude)};
            co_await engine::NextFrame();
        }
        if (imageTransform) {
            imageTransform->rect().anchoredPosition = originalPosition;
        }
        // The pause is as long as the shake: 3 shakes of 0.2 seconds take about 1.2 seconds.
        co_await engine::WaitSeconds(duration);
    }
    if (imageTransform) {
        imageTransform->rect().anchoredPosition = originalPosition;
    }
}

}  // namespace game
