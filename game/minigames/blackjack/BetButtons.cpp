/*
 * Slides the bet panel in after a delay, and separately switches a list of objects on a click.
 */
#include "game/minigames/blackjack/BetButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace game {

void BetButtons::Start() {
    StartRoutine(SlideIn());
}

engine::Routine BetButtons::SlideIn() {
    co_await engine::WaitSeconds(delay);
    if (betButtons) {
        engine::Tween::AnchorPos(betButtons->rect(), set, 1.5f, engine::Ease::InOutExpo);
    }
}

// Applies enable as it stands, so repeated clicks don't toggle.
void BetButtons::ClickedBtn() {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(enable);
        }
    }
}

}  // namespace game
