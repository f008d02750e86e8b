/*
 * Follows the glimbo with a camera that exists only as numbers. SetShakeCamera arms a shake,
 * LateUpdate adds a random offset that shrinks with the time left, and ShowWorldFrom moves the
 * world objects the opposite way. The two share shown_, the shift already applied, which has to be
 * undone before the next one goes on.
 */
#include "game/season2/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void CameraShake::SetShakeCamera(float duration, float amount) {
    originalPos = position_;
    SHAKE_MaxDuration = shakeDuration = duration;
    SHAKE_MaxAmount = shakeAmount = amount;
}

void CameraShake::Start() {
    if (engine::GameObject* followed = Required(glimbo, "glimbo")) {
        rest_ = followed->rect().anchoredPosition;
    }
    position_ = originalPos = rest_;
}

void CameraShake::LateUpdate() {
    if (engine::GameObject* followed = glimbo.get()) {
        // The glimbo is shifted along with the world, so adding shown_ back gives its own place;
        // without it the camera would chase its own movement.
        originalPos = followed->rect().anchoredPosition + shown_;
    }
    if (shakeDuration > 0) {
        position_ = originalPos + InsideUnitSphere() * shakeAmount;
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        // Fades linearly: a duration of 2 and an amount of 24 leave 24 * 1 / 2 = 12 when one
        // second remains.
        shakeAmount =
            SHAKE_MaxDuration > 0 ? SHAKE_MaxAmount * shakeDuration / SHAKE_MaxDuration : 0;
    } else {
        shakeDuration = 0;
        position_ = originalPos;
    }
    ShowWorldFrom(position_);
}

void CameraShake::ShowWorldFrom(engine::Vec2 camera) {
    const engine::Vec2 shift = camera - rest_;
    for (const auto& each : world) {
        if (engine::GameObject* object = each.get()) {
            object->rect().anchoredPosition = object->rect().anchoredPosition + shown_ - shift;
        }
    }
    shown_ = shift;
}

// Looks only: drawn from the effects' stream, a point of the ball seen from the front.
engine::Vec2 CameraShake::InsideUnitSphere() {
    engine::RandomStream& random = engine::Random::Effects();
    while (true) {
        const float x = random.Range(-1.0f, 1.0f);
        const float y = random.Range(-1.0f, 1.0f);
        const float z = random.Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1) {
            return {x, y};
        }
    }
}

}  // namespace game
