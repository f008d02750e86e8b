#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps a game-services control out of sight while the player is not signed in, and
// optionally signs this scene in once more a little later.
class HideIf : public engine::Component {
  public:
    bool notSignedInRecheck = false;
    engine::Ref<engine::GameObject> hide;

    void Start() override;

  private:
    engine::Routine Watch();
    void CheckLeaderBoardsAgain();
};

}  // namespace game
