#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Painter.h"

namespace {

using namespace engine;

class Spinner : public Component {
  public:
    float angle = 0;
    void Update() override { angle += 1; }
};

Routine Ticking() {
    for (;;) {
        co_await WaitSeconds(0.05);
    }
}

// One frame of a busy scene: 1,000 updating objects, 100 sequences and 100 tweens.
void BM_BusyFrame(benchmark::State& state) {
    Application app(std::make_unique<HeadlessBackend>());
    std::vector<GameObject*> objects;
    {
        World::BuildScope build;
        for (int i = 0; i < 1000; ++i) {
            GameObject& object = GameObject::Create("object" + std::to_string(i));
            object.AddComponent<Spinner>();
            objects.push_back(&object);
        }
    }
    for (int i = 0; i < 100; ++i) {
        objects[i]->GetComponent<Spinner>()->StartRoutine(Ticking());
    }
    int frame = 0;
    for (auto _ : state) {
        if (TweenRunner::Get().Count() < 100) {
            state.PauseTiming();
            for (int i = int(TweenRunner::Get().Count()); i < 100; ++i) {
                Tween::AnchorPos(objects[i]->rect(), {float(frame % 300), 0}, 1.0f);
            }
            state.ResumeTiming();
        }
        app.RunFrame();
        ++frame;
    }
}
BENCHMARK(BM_BusyFrame);

// A big half-clear gradient disc, turned, filled by SDL's own renderer in a window-sized
// target, as a spinning glimbo is each frame: what a shape's triangles cost to rasterise.
void BM_FilledDisc(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    DrawList list;
    Painter painter(renderer, list, CanvasView::Fit(432, 768));
    painter.SetTransform(Affine::Translate({540, 960}) * Affine::RotateScale(33, {1, 1}));
    painter.FillCircle({0, 0}, 300,
                       Fill::Gradient(Color::Rgb(0xffe066, 0.8f), Color::Rgb(0xffa62b, 0.8f),
                                      GradientDirection::Vertical, {-300, -300}, {300, 300}));
    for (auto _ : state) {
        list.Submit(renderer);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FilledDisc)->Unit(benchmark::kMicrosecond);

}  // namespace
