/*
 * Shows three digits one second apart, each with a sound and a shake, then clears the label and
 * activates onFinish; with skip set it goes straight to that last step.
 */
#include "game/minigames/shared/CountDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioInstancer.h"
#include "game/effects/Bounce2d.h"

namespace game {

void CountDown::Start() {
    StartRoutine(Count());
}

// The label stays empty for two seconds, the digits come at 2, 3 and 4 seconds, the closing sound
// at 5, and onFinish at 6.
engine::Routine CountDown::Count() {
    if (skip) {
        Finish();
        co_return;
    }
    if (countdownText) {
        countdownText->text.clear();
    }
    co_await engine::WaitSeconds(2);
    Show("3", 2);
    co_await engine::WaitSeconds(1);
    Show("2", 2);
    co_await engine::WaitSeconds(1);
    Show("1", 3);
    co_await engine::WaitSeconds(1);
    PlaySound("countdown_end");
    co_await engine::WaitSeconds(1);
    Finish();
}

void CountDown::Show(const std::string& number, float magnitude) {
    if (countdownText) {
        countdownText->text = number;
        if (auto* bounce = countdownText->gameObject().GetComponent<Bounce2d>()) {
            bounce->ShakeImage(0.5f, magnitude, 1);
        }
    }
    PlaySound("countdown");
}

void CountDown::Finish() {
    if (countdownText) {
        countdownText->text.clear();
    }
    if (onFinish) {
        onFinish->SetActive(true);
    }
}

}  // namespace game
