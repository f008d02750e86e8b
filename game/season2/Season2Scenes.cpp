/*
 * Checks that a scene exists before starting its asynchronous load, and returns whether a load was
 * started so callers can react.
 */
#include "game/season2/Season2Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

bool LoadSeason2Scene(const std::string& scene) {
    if (!engine::SceneManager::Exists(scene)) {
        engine::Log::Error("The scene \"" + scene + "\" is not in this build; staying here");
        return false;
    }
    engine::SceneManager::LoadSceneAsync(scene);
    return true;
}

}  // namespace game
