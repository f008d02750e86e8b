#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "game/core/VariableReader.h"
#include "game/minigames/katana/KatanaGameManager.h"
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"
#include "game/minigames/whack/GlimboWhackAC.h"

namespace {

using bench::HeadlessGame;

// A frame of the wheel while it turns.
void BM_GlimboWheelTurningFrame(benchmark::State& state) {
    HeadlessGame game;
    game.TurnTheWheelForever();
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

// A duel in full swing: the glimbo spins and the robot taps; the player answers whenever
// the robot pulls ahead, so the duel never ends while it is measured.
void BM_GlimboBoomDuelFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimboboom");
    game.Frames(60);
    auto* duel = engine::PlayScript::Find("GlimboSpinnerGameMG", true)
                     ->GetComponent<game::GlimboSpinnerGameMG>();
    for (auto _ : state) {
        if (duel->direction > 50) {
            duel->PlayerTap();
        }
        game.app().RunFrame();
    }
}
BENCHMARK(BM_GlimboBoomDuelFrame)->Unit(benchmark::kMicrosecond);

// Slicing at a level with a full minute of it: a slice every tenth frame, so halves are
// falling apart and a new glimbo waits most of the time.
void BM_GlimboKatanaSlicingFrame(benchmark::State& state) {
    HeadlessGame game;
    game::VariableReader::Instance()->levelReader = 30;
    game.Enter("glimbokatana");
    game.Frames(8 * 60);
    auto* katana = game::KatanaGameManager::Instance();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0) {
            katana->SliceGlimbos();
        }
        game.app().RunFrame();
    }
}
// Within the minute of slicing, whatever the machine's speed.
BENCHMARK(BM_GlimboKatanaSlicingFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
