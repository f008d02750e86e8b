#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "game/minigames/roulette/BallSpinningSimulation.h"
#include "game/minigames/roulette/PickableRoulleteNumber.h"
#include "game/minigames/roulette/RoulleteAC.h"

namespace {

using bench::HeadlessGame;

// Betting with nobody picking: it never closes, so the robot keeps moving its chip while the
// plate turns.
void BM_RouletteBettingFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimboroulette");
    game.Frames(180);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_RouletteBettingFrame)->Unit(benchmark::kMicrosecond);

// The wheel on show with the ball circling it; without friction it never comes to rest.
void BM_RouletteBallRollingFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimboroulette");
    game::RoulleteAC& roulette = *game::RoulleteAC::Instance();
    roulette.pickableRoulleteNumbers.front()->PlaceBetOnNumber();
    while (!roulette.ball) {
        game.Frames(1);
    }
    roulette.ball->GetComponent<game::BallSpinningSimulation>()->friction = 0;
    game.Frames(60);
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_RouletteBallRollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
