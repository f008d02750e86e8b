/*
 * Ties each scene name to the function that builds the scene, so that scenes can be loaded by
 * name.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace game::scenes {

void RegisterAll() {
    // The functions are passed, not called, so the order of these lines does not decide which
    // scene is built first.
    engine::SceneManager::Register(kBoot, BuildBoot);
    engine::SceneManager::Register(kMain, BuildSes3);
    engine::SceneManager::Register(kGameSceneLoader, BuildGameSceneLoader);
    engine::SceneManager::Register(kHomeLoader, BuildHomeLoader);
    // These names are plain literals with no constant in the header, so a change here has to be
    // matched wherever the scene is loaded by name.
    engine::SceneManager::Register("glimbojack", BuildGlimboJack);
    engine::SceneManager::Register("glimboroulette", BuildGlimboRoulette);
    engine::SceneManager::Register("glimbowheel", BuildGlimboWheel);
    engine::SceneManager::Register("glimbowhack", BuildGlimboWhack);
    engine::SceneManager::Register("glimboboom", BuildGlimboBoom);
    engine::SceneManager::Register("glimbokatana", BuildGlimboKatana);
    engine::SceneManager::Register("villageSE2", BuildVillage);
    engine::SceneManager::Register("Factory", BuildFactory);
    engine::SceneManager::Register("Stocks", BuildStocks);
    engine::SceneManager::Register("credits", BuildCredits);
    engine::SceneManager::Register("spinwheel", BuildSpinWheel);
    // The village's prestige comes back under the other spelling: one scene, two names.
    engine::SceneManager::Register(kSeason2Main, BuildSes2);
    engine::SceneManager::Register("ses2Backup", BuildSes2);
}

}  // namespace game::scenes
