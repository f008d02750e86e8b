#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Sends a bet panel down off the screen once a bet is placed.
class BetMG : public engine::Component {
  public:
    engine::Ref<engine::GameObject> betButtons;

    // Either stake sends the panel away the same way.
    void PlaceBet(bool allIn);
};

}  // namespace game
