#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "game/core/VariableReader.h"
#include "game/minigames/katana/KatanaGameManager.h"
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"

namespace {

using bench::HeadlessGame;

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
