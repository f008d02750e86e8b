/*
 * Loads the scene named in firstScene as soon as the component starts.
 */
#include "game/core/BootLoader.h"

#include "engine/core/SceneManager.h"

namespace game {

void BootLoader::Start() {
    engine::SceneManager::LoadScene(firstScene);
}

}  // namespace game
