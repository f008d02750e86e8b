/*
 * Tracks the slot that the row lays out and, while asked to, glides the card to it.
 */
#include "game/minigames/blackjack/CardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace game {
namespace {

engine::Vec2 LocalPosition(const engine::GameObject& object) {
    return object.rect().localToParent().Apply({0, 0});
}

}  // namespace

// Takes x from the slot and y from its row; the row's own x and the slot's y are left out.
engine::Vec2 CardUI::RestingPlace(const engine::GameObject& slot) {
    const engine::GameObject* row = slot.parent();
    return {LocalPosition(slot).x, row ? LocalPosition(*row).y : 0};
}

void CardUI::Update() {
    if (!cardSlot) {
        return;
    }
    cardslotPOS = LocalPosition(*cardSlot);
    if (updateCardPosition) {
        engine::Ref<CardUI> self = engine::RefTo(this);
        engine::Tween::AnchorPos(rect(), RestingPlace(*cardSlot), kGlideSeconds,
                                 engine::Ease::OutExpo)
            .OnComplete([self] {
                // The card may be gone before its glide ends, so the handle is checked first.
                if (self) {
                    self->updateCardPosition = false;
                }
            });
    }
}

}  // namespace game
