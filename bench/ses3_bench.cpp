#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "game/core/GameManager.h"
#include "game/save/SavingSES.h"
#include "game/shop/ShopCatalog.h"
#include "game/shop/ShoppingItem.h"

namespace {

using bench::HeadlessGame;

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
