// A frame of each scene, as the frame loop runs it headless and as the painter draws it
// into a window-sized software target (432 x 768, the window's default size). The drawn
// frames are an upper bound: every one is drawn whole here, where the window skips a frame
// that shows nothing new and redraws only what changed; the changed frames draw as the
// window does with SDL's own renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/ChangedArea.h"
#include "engine/ui/LayerCache.h"

namespace {

using bench::HeadlessGame;

constexpr int kWindowWidth = 432;
constexpr int kWindowHeight = 768;

// The loading scenes move on by themselves after a few seconds; the scene is entered again
// then, outside the measured time.
void Stay(benchmark::State& state, HeadlessGame& game, const std::string& scene) {
    if (engine::SceneManager::ActiveScene() != scene) {
        state.PauseTiming();
        game.Enter(scene);
        state.ResumeTiming();
    }
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
    HeadlessGame game;
    game.Enter(scene);
    game.Frames(30);
    for (auto _ : state) {
        Stay(state, game, scene);
        game.app().RunFrame();
    }
}

// A window-sized software target, as SDL's own renderer draws into a window.
struct WindowTarget {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
};

void DrawFrames(benchmark::State& state, HeadlessGame& game, const std::string& scene) {
    const WindowTarget target;
    const engine::CanvasView view = engine::CanvasView::Fit(kWindowWidth, kWindowHeight);
    for (auto _ : state) {
        Stay(state, game, scene);
        game.app().RunFrame();
        engine::CanvasRenderer::Draw(target.renderer.get(), view);
        SDL_RenderFlush(target.renderer.get());
    }
    engine::CanvasRenderer::ReleaseTextures();
}

void BM_SceneDrawnFrame(benchmark::State& state, const std::string& scene) {
    HeadlessGame game;
    game.Enter(scene);
    game.Frames(30);
    DrawFrames(state, game, scene);
}

// Only the part that changed, over the kept layers and the last frame's pixels; a frame that
// changed nothing costs its recording.
void ChangedFrames(benchmark::State& state, HeadlessGame& game, const std::string& scene) {
    const WindowTarget target;
    const engine::CanvasView view = engine::CanvasView::Fit(kWindowWidth, kWindowHeight);
    const engine::Vec2 size = view.size();
    const SDL_Rect box{int(view.offset.x), int(view.offset.y), int(size.x + 0.5f),
                       int(size.y + 0.5f)};
    engine::LayerCache layers(SDL_PIXELFORMAT_RGBA32);
    engine::ChangedArea changes;
    engine::DrawList frame;
    for (auto _ : state) {
        Stay(state, game, scene);
        game.app().RunFrame();
        frame.Clear();
        engine::CanvasRenderer::Record(target.renderer.get(), view, frame);
        if (const SDL_Rect area = changes.Since(frame, box); !SDL_RectEmpty(&area)) {
            layers.Draw(target.renderer.get(), frame, box, changes.parts(), changes.under());
            SDL_RenderFlush(target.renderer.get());
        }
    }
    layers.Release();
    engine::CanvasRenderer::ReleaseTextures();
}

void BM_SceneChangedFrame(benchmark::State& state, const std::string& scene) {
    HeadlessGame game;
    game.Enter(scene);
    game.Frames(30);
    ChangedFrames(state, game, scene);
}

// A scene's busiest moment, drawn whole or as the window draws it: the wheel turning, and
// season 2's disco party, its lights over a kept picture of the scene brought up to date about
// the spinning glimbo and its coins.
using Drawing = void (*)(benchmark::State&, HeadlessGame&, const std::string&);
void BM_Busy(benchmark::State& state, void (HeadlessGame::*start)(), const std::string& scene,
             Drawing drawing) {
    HeadlessGame game;
    (game.*start)();
    game.Frames(30);
    drawing(state, game, scene);
}
BENCHMARK_CAPTURE(BM_Busy, WheelTurningDrawn, &HeadlessGame::TurnTheWheelForever,
                  std::string("glimbowheel"), &DrawFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Busy, WheelTurningChanged, &HeadlessGame::TurnTheWheelForever,
                  std::string("glimbowheel"), &ChangedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Busy, DiscoPartyDrawn, &HeadlessGame::StartTheDiscoParty,
                  std::string("ses2backup"), &DrawFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Busy, DiscoPartyChanged, &HeadlessGame::StartTheDiscoParty,
                  std::string("ses2backup"), &ChangedFrames)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_SceneChangedFrame, glimboroulette, std::string("glimboroulette"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChangedFrame, glimbowhack, std::string("glimbowhack"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChangedFrame, glimboboom, std::string("glimboboom"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChangedFrame, glimbokatana, std::string("glimbokatana"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChangedFrame, ses2backup, std::string("ses2backup"))
    ->Unit(benchmark::kMillisecond);

// The main scene on a December day, once the snowfall is at its full (ten seconds in).
void BM_SnowyDrawnFrame(benchmark::State& state) {
    HeadlessGame game(engine::CalendarDate{2026, 12, 24});
    game.Frames(600);
    DrawFrames(state, game, "SES3");
}
BENCHMARK(BM_SnowyDrawnFrame)->Unit(benchmark::kMillisecond);

// The same snowfall drawn as the window draws it: the flakes' places, over the kept scene.
void BM_SnowyChangedFrame(benchmark::State& state) {
    HeadlessGame game(engine::CalendarDate{2026, 12, 24});
    game.Frames(600);
    ChangedFrames(state, game, "SES3");
}
BENCHMARK(BM_SnowyChangedFrame)->Unit(benchmark::kMillisecond);

#define GLIMBO_SCENE_BENCHMARKS(name)                                                          \
    BENCHMARK_CAPTURE(BM_SceneFrame, name, std::string(#name))->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_SceneDrawnFrame, name, std::string(#name))->Unit(benchmark::kMillisecond)

GLIMBO_SCENE_BENCHMARKS(SES3);
GLIMBO_SCENE_BENCHMARKS(GameSceneLoader);
GLIMBO_SCENE_BENCHMARKS(HomeLoader);
GLIMBO_SCENE_BENCHMARKS(ses2backup);
GLIMBO_SCENE_BENCHMARKS(glimbojack);
GLIMBO_SCENE_BENCHMARKS(glimboroulette);
GLIMBO_SCENE_BENCHMARKS(glimbowheel);
GLIMBO_SCENE_BENCHMARKS(glimbowhack);
GLIMBO_SCENE_BENCHMARKS(glimboboom);
GLIMBO_SCENE_BENCHMARKS(glimbokatana);

}  // namespace
