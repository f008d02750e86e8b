/*
 * Moves one target up out of its hole and down again, and reports the first hit on it to the whack
 * controller. Start launches the rise, and the end of the rise launches the fall. OnWhacked may
 * come at any point; it picks the score call and the sound by isGlimbo and then plays the squash.
 */
#include "game/minigames/whack/Whackable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/audio/AudioInstancer.h"
#include "game/minigames/whack/GlimboWhackAC.h"

namespace game {
namespace {

constexpr engine::Vec2 kSquashed{1.3f, 0.55f};
constexpr float kSquashSeconds = 0.08f;

}  // namespace

void Whackable::Start() {
    overlayImage = engine::RefTo(&gameObject());
    engine::RectTransform& rect = overlayImage->rect();
    rect.anchoredPosition.y = startY;
    // Each leg gets half the duration: with 0.5 the target rises for 0.25 seconds and sinks for
    // 0.25.
    const float half = animationDuration * 0.5f;
    engine::Ref<Whackable> self = engine::RefTo(this);
    engine::Tween::AnchorPos(rect, {rect.anchoredPosition.x, endY}, half, defaultCurveGo)
        .OnComplete([self, half] {
            // The target can be gone by the time the rise ends, so the callback tests its Ref
            // before it starts the fall.
            if (self && self->overlayImage) {
                engine::RectTransform& back = self->overlayImage->rect();
                engine::Tween::AnchorPos(back, {back.anchoredPosition.x, self->startY}, half,
                                         self->defaultCurveBack);
            }
        });
}

void Whackable::OnWhacked() {
    // The flag is set by the first hit and not cleared here, so more taps neither count nor make a
    // sound.
    if (whacked) {
        return;
    }
    GlimboWhackAC* controller = GlimboWhackAC::Instance();
    if (controller) {
        isGlimbo ? controller->HitGlimbo() : controller->HitRobot();
    }
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(isGlimbo ? "whack" : "error", false, 1);
    }
    whacked = true;
    Squash();
}

// Flattened by the blow, it springs half-way back: a hit shows even on a fast target.
void Whackable::Squash() {
    engine::Ref<engine::GameObject> self = engine::RefTo(&gameObject());
    engine::Tween::Scale(rect(), kSquashed, kSquashSeconds, engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) {
                engine::Tween::Scale(self->rect(), {1.1f, 0.8f}, 0.25f, engine::Ease::OutBounce);
            }
        });
}

void Whackable::EnableDistract() {
    if (distract) {
        distract->SetActive(true);
    }
}

}  // namespace game
