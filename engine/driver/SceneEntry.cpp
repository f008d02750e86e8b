/*
 * Asks for a scene and runs frames until it is active, the game asks to quit or the frame limit is
 * passed.
 */
#include "engine/driver/SceneEntry.h"

#include "engine/backend/Application.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// A scene that takes longer than this to become active counts as failed.
constexpr long kSceneFrameLimit = 60 * 60;

}  // namespace

SceneEntry EnterScene(Application& app, const std::string& name) {
    SceneManager::LoadScene(name);
    std::string before = SceneManager::ActiveScene();
    // The first frame runs even when that scene is active already, since the name alone can't show
    // that it was loaded anew.
    for (long frame = 0; frame == 0 || SceneManager::ActiveScene() != name; ++frame) {
        if (frame > kSceneFrameLimit) {
            return SceneEntry::TooSlow;
        }
        app.RunFrame();
        if (app.quitting()) {
            return SceneEntry::Quitting;
        }
        // `before` follows the active scene, so the request is repeated once per change of scene
        // and not on every frame.
        if (SceneManager::ActiveScene() != before && SceneManager::ActiveScene() != name) {
            before = SceneManager::ActiveScene();
            SceneManager::LoadScene(name);
        }
    }
    return SceneEntry::Active;
}

}  // namespace engine
