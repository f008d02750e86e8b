#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace game::scenes {

void RegisterAll() {
    engine::SceneManager::Register(kBoot, BuildBoot);
    engine::SceneManager::Register(kMain, BuildSes3);
    engine::SceneManager::Register(kGameSceneLoader, BuildGameSceneLoader);
    engine::SceneManager::Register(kHomeLoader, BuildHomeLoader);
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
}

}  // namespace game::scenes
