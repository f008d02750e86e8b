#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "game/core/VariableReader.h"
#include "game/minigames/whack/GlimboWhackAC.h"
#include "game/minigames/wheel/FortuneWheelSES3.h"

namespace {

using bench::HeadlessGame;

// A frame of the wheel while it turns, its busiest time. The spin is made to last, so
// every frame measured is one of turning.
void BM_GlimboWheelTurningFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimbowheel");
    game::VariableReader::Instance()->glimboReader = 1000000;
    game::FortuneWheelSES3& wheel = *game::FortuneWheelSES3::Instance();
    wheel.maxLerpRotationTime = 1e9f;
    wheel.TurnWheel();
    for (auto _ : state) {
        game.app().RunFrame();
    }
}
BENCHMARK(BM_GlimboWheelTurningFrame)->Unit(benchmark::kMicrosecond);

// A frame of the whack game in its fast part, where pairs of targets rise; the clock is
// held there so the game never ends.
void BM_GlimboWhackFastPartFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimbowhack");
    game::GlimboWhackAC& whack = *game::GlimboWhackAC::Instance();
    game.Frames(120);
    for (auto _ : state) {
        whack.maxSeen = 1.0f;
        game.app().RunFrame();
    }
}
BENCHMARK(BM_GlimboWhackFastPartFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
