#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/state/RunState.h"

namespace engine {
class Animator;
}

namespace game {

// The free-glimbos screen beside the information panel: two buttons that each open a
// download page, and give a reward screen the first time each is pressed.
class ClaimFreeGlimbos : public engine::Singleton<ClaimFreeGlimbos> {
  public:
    static inline bool& claimed1 = state::run.season2.claimed1;
    static inline bool& claimed2 = state::run.season2.claimed2;

    std::array<std::string, 2> urls;
    engine::Template rewardScreen;
    // Paid as its screen appears, so a player who leaves before closing it loses nothing.
    std::int32_t reward = 0;
    engine::Ref<engine::Animator> th;
    bool displaying = false;

    void Start() override;

    void HasDownload(int buttonId);
    void OpenDownloadPage();
    void CloseDownloadScreen();

  private:
    engine::Routine HideAfterClosing();
};

}  // namespace game
