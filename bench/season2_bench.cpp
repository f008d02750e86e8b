// A season-2 tap saves, so the tap with its save must stay far below a frame. The platform
// serialiser took 20 to 40 us to write or read this record; ours lays it out directly. A
// whole season-2 frame with a tap in it should stay under 100 us.

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/serial/NrbfReader.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/savemoney.h"
#include "game/season2/shopmanager.h"
#include "game/season2/swipeScript3.h"
#include "game/state/RunState.h"

namespace {

// A tap at prestige 3 with the double bought, written to the season-2 file as the end of its
// frame writes it (in place; the disk is reached about once a second, not per tap).
void Season2TapSaved(benchmark::State& state) {
    bench::HeadlessGame game;
    game::savemoney& saver = *game::savemoney::Instance();
    const game::TapFactors tap{.multypl = 4, .doubleBought = true, .prestige = 3};
    for (auto _ : state) {
        game::AddCapped(game::state::run.season2.glimbos, game::TapValue(tap));
        saver.Save();
        saver.WriteAsked();
    }
}
BENCHMARK(Season2TapSaved)->Repetitions(5)->ReportAggregatesOnly(true);

// The general reader on the same bytes, which a file not laid out as we write it takes.
void DecodeSeason2Generic(benchmark::State& state) {
    const auto bytes = game::WriteSeason2(game::NewSeason2Save());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::Season2FromNrbf(engine::nrbf::ReadNrbf(bytes)));
    }
}
BENCHMARK(DecodeSeason2Generic);

}  // namespace

namespace {

// A season-2 main-scene frame in which the player taps the big glimbo: the tap, its popup
// every fourth time, the labels and the end-of-frame save.
void Season2TappedFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    game.Enter("ses2backup");
    game.Frames(30);
    game::gamemangerscript& manager = *game::gamemangerscript::Instance();
    for (auto _ : state) {
        manager.ClickGlimbo();
        game.app().RunFrame();
    }
}
BENCHMARK(Season2TappedFrame)->Unit(benchmark::kMicrosecond);

// Katana time at its top level with a slice in every frame, the slashes of the last second
// and a half still on the screen.
void Season2SlicedFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    game::state::run.season2.katanaLevel = 10;
    game.Enter("ses2backup");
    game.Frames(30);
    game::swipeScript3& slicer = *game::swipeScript3::instance;
    slicer.KatanaEventActive();
    for (auto _ : state) {
        slicer.cnRun = false;
        slicer.swipedLeft = true;
        game.app().RunFrame();
    }
}
BENCHMARK(Season2SlicedFrame)->Unit(benchmark::kMicrosecond);

// The busiest season-2 frame the shop makes: the auto-clicker at level 10 tapping every few
// frames, a boom event open, katana time running, the disco party on and Christmas snowing.
void Season2LiveEventsFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    game::Season2Save& s2 = game::state::run.season2;
    s2.autoBought = true;
    s2.levelAuto = 10;
    s2.boomBought = true;
    s2.boomLevel = 1;
    s2.katanaLevel = 1;
    s2.boughtdisco = true;
    s2.ee = 1;
    s2.xmasindex = 2;
    game::state::AskSeason2Save();  // the scene reloads the file as it starts
    game.Enter("ses2backup");
    game.Frames(30);
    game::shopmanager& shop = *game::shopmanager::Instance();
    game::shopmanager::boomEvent = 0;
    game::shopmanager::boomClicksNeeded = 1'000'000;
    if (!shop.discoCNV->activeSelf() || !shop.snow->activeSelf() || !shop.autoclicker) {
        state.SkipWithError("the party, the snow or the auto-clicker did not start");
    }
    for (auto _ : state) {
        game::shopmanager::boomTimer = 1;  // held open, never lost
        shop.UseKatana();
        game.app().RunFrame();
    }
}
BENCHMARK(Season2LiveEventsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
