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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shapes.h"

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

// Draws what `paint` records, again and again, with SDL's own renderer into a window-sized
// target: what a shape's triangles cost to rasterise.
template <class Paint>
void Rasterise(benchmark::State& state, const Affine& transform, Paint paint) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    DrawList list;
    Painter painter(renderer, list, CanvasView::Fit(432, 768));
    painter.SetTransform(transform);
    paint(painter);
    for (auto _ : state) {
        list.Submit(renderer);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

Affine Turned(Vec2 at, float degrees) {
    return Affine::Translate(at) * Affine::RotateScale(degrees, {1, 1});
}

// A big half-clear gradient disc, turned, as a spinning glimbo is each frame.
void BM_FilledDisc(benchmark::State& state) {
    Rasterise(state, Turned({540, 960}, 33), [](Painter& painter) {
        painter.FillCircle({0, 0}, 300,
                           Fill::Gradient(Color::Rgb(0xffe066, 0.8f), Color::Rgb(0xffa62b, 0.8f),
                                          GradientDirection::Vertical, {-300, -300}, {300, 300}));
    });
}
BENCHMARK(BM_FilledDisc)->Unit(benchmark::kMicrosecond);

// A see-through darkness over the whole canvas, as in katana time.
void BM_DarkenedCanvas(benchmark::State& state) {
    Rasterise(state, Affine{}, [](Painter& painter) {
        painter.FillRect({0, 0}, RectTransform::kCanvasSize,
                         Fill::Solid(Color::Black().WithAlpha(0.45f)));
    });
}
BENCHMARK(BM_DarkenedCanvas)->Unit(benchmark::kMicrosecond);

// A long thin fading slash across the canvas, turned.
void BM_Slash(benchmark::State& state) {
    Rasterise(state, Turned({740, 1110}, -28), [](Painter& painter) {
        painter.FillRect({-350, -5}, {700, 10}, Fill::Solid(Color::White().WithAlpha(0.8f)));
    });
}
BENCHMARK(BM_Slash)->Unit(benchmark::kMicrosecond);

// The glimbo's opaque gradient body with its outline, upright (0) or turned (33 degrees), worked
// out anew and drawn each time, as when it spins.
void BM_GlimboBody(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    DrawList list;
    Painter painter(renderer, list, CanvasView::Fit(432, 768));
    painter.SetTransform(Turned({540, 960}, float(state.range(0))));
    const Vec2 min{-230, -225}, size{460, 450};
    for (auto _ : state) {
        list.Clear();
        painter.FillEllipse(min + size * 0.5f, size * 0.5f,
                            Fill::Gradient(Color::Rgb(0xffe066), Color::Rgb(0xffa62b),
                                           GradientDirection::Vertical, min, min + size));
        painter.StrokePolygon(Shapes::Ellipse(min + size * 0.5f, size * 0.5f - Vec2{4, 4},
                                              painter.CurveSegments(230)),
                              8, Color::Rgb(0xc46a00));
        list.Submit(renderer);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GlimboBody)->Arg(0)->Arg(33)->Unit(benchmark::kMicrosecond);

}  // namespace
