#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows a game-services button exactly while the platform reports the player signed in,
// whatever this scene's sign-in has answered yet. It lives beside the button, not on it,
// so it keeps looking while the button is hidden.
class checkforlogin : public engine::Component {
  public:
    engine::Ref<engine::GameObject> leaderboard;

    void Update() override;
};

}  // namespace game
