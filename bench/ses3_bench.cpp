#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/GlimboGame.h"
#include "game/core/GameManager.h"
#include "game/save/SavingSES.h"
#include "game/shop/ShopCatalog.h"
#include "game/shop/ShoppingItem.h"

namespace {

// The game as the headless driver starts it, in a fresh data folder, up to its first frame
// of the main scene.
class HeadlessGame {
  public:
    HeadlessGame() {
        std::filesystem::path data = std::filesystem::temp_directory_path() / "glimbo-bench";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::GameDefinition game = game::GlimboGame();
        engine::Log::SetEcho(engine::LogLevel::Error, false);
        engine::Paths::SetDataDir(data);
        engine::Settings::Load(engine::Paths::AssetsDir() / "settings.json",
                               data / "settings.json");
        engine::Random::Seed(1);
        engine::Time::Reset();
        // An ordinary day: no December snow in the figures, whatever the day they are taken.
        engine::DeviceClock::SetDate({2026, 3, 18});
        game.registerScenes();
        app_ = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        engine::SceneManager::LoadScene(game.firstScene);
        while (engine::SceneManager::ActiveScene() != "SES3") {
            app_->RunFrame();
        }
        app_->RunFrame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->RunFrame();
        }
    }

    engine::Application& app() { return *app_; }

  private:
    std::unique_ptr<engine::Application> app_;
};

void BM_StartUpToFirstMainSceneFrame(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        benchmark::DoNotOptimize(&game);
    }
}
BENCHMARK(BM_StartUpToFirstMainSceneFrame)->Unit(benchmark::kMillisecond);

// A settled main scene: the welcome has come and gone, the save loop runs.
void BM_Ses3IdleFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Frames(600);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_Ses3IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_Ses3AutoTapperAtTenFrame(benchmark::State& state) {
    HeadlessGame game;
    game::ShopCatalog::Find("AutoTapper")->itemLevel = 10;
    game::GameManager::Instance()->EnableAutoTap(0.1f);
    game.Frames(600);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_Ses3AutoTapperAtTenFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveNewSave(benchmark::State& state) {
    HeadlessGame game;
    for (auto _ : state) {
        game::SavingSES::Instance()->Save();
    }
}
BENCHMARK(BM_SaveNewSave)->Unit(benchmark::kMicrosecond);

void BM_LoadNewSave(benchmark::State& state) {
    HeadlessGame game;
    for (auto _ : state) {
        game::SavingSES::Instance()->LoadSave();
    }
}
BENCHMARK(BM_LoadNewSave)->Unit(benchmark::kMicrosecond);

// A player's tap, with its bounces and (from the sixth in a second) shakes; a frame now
// and then lets the bounces finish as they would.
void BM_ClickGlimbo(benchmark::State& state) {
    HeadlessGame game;
    game::GameManager& manager = *game::GameManager::Instance();
    int taps = 0;
    for (auto _ : state) {
        manager.ClickGlimbo(false);
        if (++taps % 6 == 0) {
            state.PauseTiming();
            game.app().RunFrame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ClickGlimbo);

}  // namespace
