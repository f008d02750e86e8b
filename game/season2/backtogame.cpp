/*
 * The first press latches `once` and starts a routine that waits a frame, shows the cover if one
 * is wired, and asks for SES3 after 3.2 seconds.
 */
#include "game/season2/backtogame.h"

#include "engine/core/GameObject.h"
#include "game/season2/Season2Scenes.h"

namespace game {

void backtogame::open() {
    if (once) {
        return;
    }
    once = true;
    StartRoutine(GoBack());
}

engine::Routine backtogame::GoBack() {
    co_await engine::NextFrame();
    if (engine::GameObject* cover = ending.get()) {
        cover->SetActive(true);
    }
    co_await engine::WaitSeconds(kCoverSeconds);
    LoadSeason2Scene("SES3");
}

}  // namespace game
