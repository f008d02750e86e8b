#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// One dealt card. It belongs to a slot in a row and glides after it when the row makes
// room for a new card.
class CardUI : public engine::Component {
  public:
    static constexpr float kGlideSeconds = 0.5f;

    engine::Ref<engine::GameObject> cardSlot;
    bool updateCardPosition = false;
    engine::Ref<engine::Label> cardScore;
    engine::Vec2 cardslotPOS;

    // Where a card of `slot` rests, in the coordinates of the row's parent.
    static engine::Vec2 RestingPlace(const engine::GameObject& slot);

    void Update() override;
};

}  // namespace game
