#pragma once

#include <memory>
#include <string>

#include "engine/core/FirstLive.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Slider;
struct AsyncOperation;
}  // namespace engine

namespace game {

// Carries the player between the main scene, the loading scenes and the mini-games. Every
// cabinet has one; the first of a scene is the one the mini-games call.
class SceneLoader : public engine::FirstLive<SceneLoader> {
  public:
    engine::Ref<engine::Slider> progressBar;
    bool useProgressBar = true;
    std::string sceneToLoad;
    bool loadOnStart = false;
    engine::Ref<engine::GameObject> loadHome;
    bool isGame = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A cabinet's enter button: on to `gameName` through the loading scene.
    void LoadGame(const std::string& gameName);
    // Covers the screen, then goes back to the main scene.
    void LoadHome();
    void LoadSceneAsync();

  private:
    // A loader that starts by itself waits this long before loading.
    static constexpr double kStartDelay = 2.39;
    // The part of the bar that fills during that wait; the load fills the rest.
    static constexpr float kWaitShare = 0.9f;

    void ShowProgress(float share);
    engine::Routine LoadByItself();
    engine::Routine GoHome();
    engine::Routine Load(std::string scene);

    double waitStartedAt_ = -1;  // game time the start delay began, or -1 when not waiting
    float loadShareStart_ = 0;
};

}  // namespace game
