/*
 * Loads scenes in the background by three routes that meet in LoadSceneAsync: by itself after a
 * start delay, from a cabinet's button through LoadGame, or back home behind a cover. The chosen
 * game travels between scenes as loadingGame in VariableReader. A loader aimed at GameSceneLoader
 * leaves that name alone, and the next loader that finds it loads the game instead of its own
 * sceneToLoad.
 */
#include "game/arcade/SceneLoader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Web.h"
#include "engine/ui/Slider.h"
#include "game/arcade/GameACs.h"
#include "game/core/VariableReader.h"

namespace game {

void SceneLoader::Awake() {
    engine::Log::Info("sceneloader is active on: " + gameObject().name);
}

void SceneLoader::Start() {
    if (loadOnStart) {
        StartRoutine(LoadByItself());
    }
}

// The bar fills over the wait, so the player sees the trip move instead of a jump at its end.
void SceneLoader::Update() {
    if (waitStartedAt_ >= 0) {
        const double waited = engine::Time::time() - waitStartedAt_;
        // After 1.195 of the 2.39 seconds the bar stands at 0.45, half of the wait's share.
        ShowProgress(kWaitShare * static_cast<float>(std::min(waited / kStartDelay, 1.0)));
    }
}

void SceneLoader::ShowProgress(float share) {
    if (useProgressBar && progressBar) {
        progressBar->SetValue(std::clamp(share, 0.0f, 1.0f));
    }
}

engine::Routine SceneLoader::LoadByItself() {
    if (sceneToLoad == "HomeLoader") {
        VariableReader::Instance()->loadingGame.clear();
    }
    waitStartedAt_ = engine::Time::time();
    co_await engine::WaitSeconds(kStartDelay);
    // Ends Update's writes to the bar before Load starts to move it.
    waitStartedAt_ = -1;
    loadShareStart_ = kWaitShare;
    LoadSceneAsync();
    if (!engine::Web().IsInternetReachable()) {
        engine::Log::Info("Disconnected from internet");
    }
}

void SceneLoader::LoadGame(const std::string& gameName) {
    VariableReader::Instance()->loadingGame = gameName;
    if (GameACs* cabinets = GameACs::Instance()) {
        // The cabinet is found by this object's name, not by gameName, so the object must be named
        // as Enter_gameAC expects.
        cabinets->Enter_gameAC(gameObject().name);
    }
    engine::Log::Info("SET GAME " + gameName);
    LoadSceneAsync();
}

void SceneLoader::LoadHome() {
    StartRoutine(GoHome());
}

engine::Routine SceneLoader::GoHome() {
    if (loadHome) {
        loadHome->SetActive(true);
    }
    co_await engine::WaitSeconds(2.4);
    LoadSceneAsync();
}

void SceneLoader::LoadSceneAsync() {
    engine::Log::Info("LoadSceneAsync event called");
    VariableReader& store = *VariableReader::Instance();
    // Going home drops the name first, or the next check would take the trip for one to a game.
    if (sceneToLoad == "HomeLoader") {
        store.loadingGame.clear();
    }
    if (!store.loadingGame.empty() && sceneToLoad != "GameSceneLoader") {
        engine::Log::Info("loading game: !!" + store.loadingGame);
        store.loadedGame = true;
        isGame = true;
    }
    if (sceneToLoad.empty()) {
        engine::Log::Error("No scene selected to load.");
        return;
    }
    std::string scene = isGame ? store.loadingGame : sceneToLoad;
    engine::Log::Info("NOW LOADING: " + sceneToLoad);
    StartRoutine(Load(scene));
}

// The name is taken by value because the routine outlives the caller's local string.
engine::Routine SceneLoader::Load(std::string scene) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(scene);
    if (!engine::SceneManager::Exists(scene)) {
        co_return;  // the scene manager has said why
    }
    // The new scene is held back until the load reaches 0.9, so the name can be cleared before it
    // starts.
    load->allowSceneActivation = false;
    while (!load->isDone) {
        // Progress 0.45 counts as half loaded: the bar shows 0.95 after a start delay, or 0.5
        // without one.
        ShowProgress(loadShareStart_ +
                     (1 - loadShareStart_) * std::clamp(load->progress / 0.9f, 0.0f, 1.0f));
        if (load->progress >= 0.9f && !load->allowSceneActivation) {
            if (isGame) {
                // A name left here could send a later loader back into the same game.
                VariableReader::Instance()->loadingGame.clear();
            }
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
