/*
 * Slides the bet panel one canvas height below its anchor; the stake itself is not handled here.
 */
#include "game/minigames/blackjack/BetMG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace game {

void BetMG::PlaceBet(bool /*allIn*/) {
    if (betButtons) {
        engine::Tween::AnchorPos(betButtons->rect(), {0, -engine::RectTransform::kCanvasSize.y},
                                 1.5f, engine::Ease::InOutExpo);
    }
}

}  // namespace game
