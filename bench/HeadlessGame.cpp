/*
 * Runs the game without a window in an emptied temporary folder, frame by frame. The constructor
 * sets the engine's shared state first (log, paths, settings, random seed, clocks), then builds
 * the application and steps it until SES3 is active. Frames and Enter go on stepping that same
 * application.
 */
#include "bench/HeadlessGame.h"

#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/GlimboGame.h"

namespace glimbo::bench {

HeadlessGame::HeadlessGame() {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "glimbo-bench";
    // The folder's name is fixed, so whatever an earlier run saved there must go before this one
    // starts.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::GameDefinition game = game::GlimboGame();
    engine::Log::SetEcho(engine::LogLevel::Error, false);
    engine::Paths::SetDataDir(data);
    engine::Settings::Load(engine::Paths::AssetsDir() / "settings.json", data / "settings.json");
    engine::Random::Seed(1);
    engine::Time::Reset();
    engine::DeviceClock::ClearOverride();
    game.registerScenes();
    app_ = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
    // The first scene moves on to the main scene by itself.
    engine::SceneManager::LoadScene(game.firstScene);
    while (engine::SceneManager::ActiveScene() != "SES3") {
        app_->RunFrame();
    }
    // One more frame, so that a whole frame has run with SES3 already active.
    app_->RunFrame();
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        app_->RunFrame();
    }
}

// The scene must become active at some point, as nothing limits the number of frames; none is run
// if it already is.
void HeadlessGame::Enter(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    while (engine::SceneManager::ActiveScene() != scene) {
        app_->RunFrame();
    }
}

}  // namespace glimbo::bench
