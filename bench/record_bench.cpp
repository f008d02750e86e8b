// Recording a busy frame into a draw list, as the window does every frame before it compares
// it with the last and draws what changed; nothing is drawn here. The game's own frame runs
// outside the measured time.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"

namespace {

using bench::HeadlessGame;

// Textures for text and gradients are made for a window-sized software target.
struct RecordTarget {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
};

void RecordFrames(benchmark::State& state, HeadlessGame& game) {
    const RecordTarget target;
    const engine::CanvasView view = engine::CanvasView::Fit(432, 768);
    engine::DrawList frame;
    for (auto _ : state) {
        state.PauseTiming();
        game.app().RunFrame();
        frame.Clear();
        state.ResumeTiming();
        engine::CanvasRenderer::Record(target.renderer.get(), view, frame);
    }
    state.counters["pieces"] = double(frame.pieces());
    engine::CanvasRenderer::ReleaseTextures();
}

void BM_RecordDiscoParty(benchmark::State& state) {
    HeadlessGame game;
    game.StartTheDiscoParty();
    game.Frames(30);
    RecordFrames(state, game);
}
BENCHMARK(BM_RecordDiscoParty)->Unit(benchmark::kMicrosecond);

// The main scene on a December day, the snowfall at its full.
void BM_RecordSnowyMainScene(benchmark::State& state) {
    HeadlessGame game(engine::CalendarDate{2026, 12, 24});
    game.Frames(600);
    RecordFrames(state, game);
}
BENCHMARK(BM_RecordSnowyMainScene)->Unit(benchmark::kMicrosecond);

void BM_RecordRoulette(benchmark::State& state) {
    HeadlessGame game;
    game.Enter("glimboroulette");
    game.Frames(30);
    RecordFrames(state, game);
}
BENCHMARK(BM_RecordRoulette)->Unit(benchmark::kMicrosecond);

}  // namespace
