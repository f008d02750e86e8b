#include "game/season2/opentreasuremap.h"

#include "engine/core/SceneManager.h"

namespace game {

void opentreasuremap::backtogame() {
    engine::SceneManager::LoadSceneAsync("ses2backup");
}

}  // namespace game
