#pragma once

#include "engine/core/FirstLive.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The way back to the main scene before a mini-game has started. Once the game starts it
// slides off the right edge and stays away for the rest of the visit.
class LeaveBTN : public engine::FirstLive<LeaveBTN> {
  public:
    engine::Ref<engine::GameObject> leaveBTN;
    bool hidden = false;

    void Leave();
    void HideButton();
};

}  // namespace game
