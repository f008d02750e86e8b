#include "game/season2/opentreasuremap.h"

#include "engine/core/GameObject.h"
#include "game/season2/Season2Scenes.h"
#include "game/season2/swipeScript3.h"

namespace game {

void opentreasuremap::open() {
    // The village waits while katana time runs.
    const bool katanaTime = swipeScript3::instance && swipeScript3::instance->katana;
    if (once || katanaTime) {
        return;
    }
    once = true;
    StartRoutine(ToVillage());
}

engine::Routine opentreasuremap::ToVillage() {
    if (engine::GameObject* cover = ending.get()) {
        cover->SetActive(true);
    }
    co_await engine::WaitSeconds(kCoverSeconds);
    // Without the village the map is only put away again, and may be opened once more.
    if (!LoadSeason2Scene("villageSE2")) {
        if (engine::GameObject* cover = ending.get()) {
            cover->SetActive(false);
        }
        once = false;
    }
}

void opentreasuremap::backtogame() {
    LoadSeason2Scene("ses2backup");
}

}  // namespace game
