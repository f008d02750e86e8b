#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/GameRunner.h"
#include "engine/driver/PlayScript.h"
#include "game/GlimboGame.h"
#include "game/core/VariableReader.h"
#include "game/minigames/wheel/FortuneWheelSES3.h"
#include "game/state/RunState.h"

namespace bench {

// Winds a turning wheel back into the middle of its spin before it slows.
class TurnsForever : public engine::Component {
  public:
    void Update() override {
        game::FortuneWheelSES3* wheel = game::FortuneWheelSES3::Instance();
        const float spin = wheel ? wheel->maxLerpRotationTime : 0;
        if (wheel && wheel->_currentLerpRotationTime > spin * 0.6f) {
            wheel->_currentLerpRotationTime = spin * 0.3f;
        }
    }
};

// An ordinary day: no December snow in the figures, whatever the day they are taken.
inline constexpr engine::CalendarDate kOrdinaryDay{2026, 3, 18};

// The game as the headless driver starts it, in a fresh data folder on `date`, up to its
// first frame of the main scene.
class HeadlessGame {
  public:
    explicit HeadlessGame(engine::CalendarDate date = kOrdinaryDay) {
        std::filesystem::path data = std::filesystem::temp_directory_path() / "glimbo-bench";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = data;
        options.seed = 1;
        options.date = date;
        engine::GameDefinition game = game::GlimboGame();
        engine::StartRun(options, game, lock_);
        engine::Log::SetEcho(engine::LogLevel::Error, false);
        app_ = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        engine::SceneManager::LoadScene(game.firstScene);
        RunUntilActive("SES3");
    }

    // Loads `scene` straight away and runs up to its first frame.
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        RunUntilActive(scene);
    }

    // The season-3 wheel, entered and made to turn for ever: every frame after is one of
    // turning at full speed, its busiest time.
    void TurnTheWheelForever() {
        Enter("glimbowheel");
        game::VariableReader::Instance()->glimboReader = 1000000;
        game::FortuneWheelSES3::Instance()->TurnWheel();
        engine::GameObject::Create("turnsForever").AddComponent<TurnsForever>();
    }

    // Season 2 with the disco party bought and going, its welcome closed and the day's reward
    // claimed.
    void StartTheDiscoParty() {
        game::state::run.season2.boughtdisco = true;
        game::state::run.season2.ee = 1;
        game::state::AskSeason2Save();  // the scene reloads the file as it starts
        Enter("ses2backup");
        std::istringstream script(
            "frames 2\ntap DestroyWithButtonv2.Close\nwait 7\ntap ClaimReward\n");
        std::ostringstream out;
        engine::PlayScript(*app_, app_->backend(), out).Run(script, out);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->RunFrame();
        }
    }

    engine::Application& app() { return *app_; }

  private:
    void RunUntilActive(const std::string& scene) {
        while (engine::SceneManager::ActiveScene() != scene) {
            app_->RunFrame();
        }
        app_->RunFrame();
    }

    engine::FolderLock lock_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace bench
