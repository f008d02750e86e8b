#include "engine/ui/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/ui/Shapes.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Paints shapes into the window-sized target and, beside it, what SDL's own renderer draws of
// the same outline as one fan of shaded triangles under the painter's own soft rim.
class PainterTest : public SmallTargetTest {
  protected:
    void SetUp() override {
        SmallTargetTest::SetUp();
        expected_ = SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_RGB888);
        expectedRenderer_ = SDL_CreateSoftwareRenderer(expected_);
        ASSERT_NE(expectedRenderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(expectedRenderer_);
        SDL_FreeSurface(expected_);
        SmallTargetTest::TearDown();
    }

    // What FillPolygon draws of the loop, with the meshes it adds: the inside, then the rim.
    Painter::Capture Paint(const Affine& transform, const std::vector<Vec2>& loop,
                           const Fill& fill) {
        DrawList list;
        Painter painter(renderer_, list, view_);
        painter.SetTransform(transform);
        Painter::Capture capture;
        painter.SetCapture(&capture);
        painter.FillPolygon(loop, fill);
        Clear(renderer_);
        list.Submit(renderer_);
        SDL_RenderFlush(renderer_);
        return capture;
    }

    // The inside as one fan of triangles shaded by SDL, through the rim's inner corners and
    // in their colours, and then the rim.
    void PaintExpected(const Painter::Capture& painted, bool opaque) {
        const std::vector<SDL_Vertex>& rim = painted.meshes[painted.count - 1].vertices;
        // The rim's corners go in pairs, the inner one first.
        std::vector<SDL_Vertex> fan(1);
        float x = 0, y = 0, r = 0, g = 0, b = 0, a = 0;
        for (std::size_t i = 0; i < rim.size(); i += 2) {
            const SDL_Vertex& v = rim[i];
            fan.push_back(v);
            x += v.position.x, y += v.position.y;
            r += v.color.r, g += v.color.g, b += v.color.b, a += v.color.a;
        }
        const float n = float(fan.size() - 1);
        auto mean = [n](float sum) { return Uint8(std::lround(sum / n)); };
        fan[0] = {{x / n, y / n}, {mean(r), mean(g), mean(b), mean(a)}, {}};
        std::vector<int> indices;
        for (int i = 1; i < int(fan.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1 < int(fan.size()) ? i + 1 : 1});
        }
        Clear(expectedRenderer_);
        SDL_SetRenderDrawBlendMode(expectedRenderer_,
                                   opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(expectedRenderer_, nullptr, fan.data(), int(fan.size()), indices.data(),
                           int(indices.size()));
        SDL_SetRenderDrawBlendMode(expectedRenderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(expectedRenderer_, nullptr, rim.data(), int(rim.size()),
                           painted.meshes[painted.count - 1].indices.data(),
                           int(painted.meshes[painted.count - 1].indices.size()));
        SDL_RenderFlush(expectedRenderer_);
    }

    // Pixels whose colour differs from the expected one by more than `tolerance` in a channel.
    int Differing(int tolerance) const {
        int differing = 0;
        for (int y = 0; y < surface_->h; ++y) {
            for (int x = 0; x < surface_->w; ++x) {
                const Uint32 got = Pixel(surface_, x, y), want = Pixel(expected_, x, y);
                for (int shift : {0, 8, 16}) {
                    if (std::abs(int(got >> shift & 0xff) - int(want >> shift & 0xff)) >
                        tolerance) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        return differing;
    }

    static Uint32 Pixel(const SDL_Surface* surface, int x, int y) {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    static void Clear(SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 32, 64, 96, 255);
        SDL_RenderClear(renderer);
    }

    const CanvasView view_ = CanvasView::Fit(432, 768);
    SDL_Surface* expected_ = nullptr;
    SDL_Renderer* expectedRenderer_ = nullptr;
};

// The area of the upright box about the vertices.
float BoxArea(const std::vector<SDL_Vertex>& vertices) {
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    return (right - left) * (bottom - top);
}

Affine Turned(Vec2 at, float degrees) {
    return Affine::Translate(at) * Affine::RotateScale(degrees, {1, 1});
}

// An upright box of one colour goes as one plain rectangle, filled from corners the painter
// rounds itself: it must cover the pixels its triangles would, thin or partly off the target.
TEST_F(PainterTest, UprightBoxesCoverThePixelsTheirTrianglesWould) {
    struct Case {
        const char* name;
        Vec2 min;
        Vec2 size;
    };
    const Case cases[] = {
        {"on whole pixels", {100, 200}, {500, 250}},
        {"between pixels", {101.3f, 203.7f}, {498.9f, 251.1f}},
        {"thinner than a pixel", {300.2f, 500}, {1.4f, 300}},
        {"thin across a pixel's edge", {301, 500}, {1.6f, 300}},
        {"partly off the top left", {-20.3f, 1800.6f}, {300, 400}},
    };
    for (const Case& c : cases) {
        for (float alpha : {1.0f, 0.45f}) {
            const Fill fill = Fill::Solid(Color::Rgb(0xe0e7ff, alpha));
            const std::vector<Vec2> loop = Shapes::Rect(c.min, c.size);
            PaintExpected(Paint({}, loop, fill), alpha == 1);
            // Blending a rectangle rounds a channel one way, a triangle the other.
            EXPECT_EQ(Differing(1), 0) << c.name << ", alpha " << alpha;
        }
    }
}

// SDL's own renderer visits every pixel of a triangle's upright box. A long thin turned bar in
// two halves would have each half's box span the whole bar, so it goes in short pieces; a wide
// turned box keeps its fan, as pieces of it would each span it.
TEST_F(PainterTest, TurnedBoxesGoInTrianglesWithSmallUprightBoxes) {
    struct Case {
        const char* name;
        Vec2 size;
        float degrees;
        float most;  // of what the boxes of its fan's triangles cover
    };
    const Case cases[] = {
        {"long thin bar", {700, 10}, -28, 0.4f},
        {"wide box", {400, 400}, 45, 1},
        {"wide bar", {600, 300}, 20, 1},
    };
    for (const Case& c : cases) {
        const Affine transform = Turned({540, 960}, c.degrees);
        const std::vector<Vec2> loop = Shapes::Rect(c.size * -0.5f, c.size);
        const Painter::Capture painted =
            Paint(transform, loop, Fill::Solid(Color::White().WithAlpha(0.8f)));
        auto boxes = [](const std::vector<SDL_Vertex>& vertices, const std::vector<int>& corners) {
            float area = 0;
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                area += BoxArea(
                    {vertices[corners[i]], vertices[corners[i + 1]], vertices[corners[i + 2]]});
            }
            return area;
        };
        const Vec2 middle = view_.ToTarget(transform.Apply({0, 0}));
        std::vector<SDL_Vertex> fan{{{middle.x, middle.y}, {}, {}}};
        for (Vec2 corner : loop) {
            const Vec2 at = view_.ToTarget(transform.Apply(corner));
            fan.push_back({{at.x, at.y}, {}, {}});
        }
        const float fanBoxes = boxes(fan, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
        EXPECT_LE(boxes(painted.meshes.front().vertices, painted.meshes.front().indices),
                  c.most * fanBoxes)
            << c.name;
    }
}

// An upright opaque gradient is painted in bands of one colour, which SDL fills far faster
// than it shades, and looks as SDL's shading does: within two steps a channel, three at a few
// pixels where bands meet.
TEST_F(PainterTest, UprightOpaqueGradientsGoInBandsOfOneColourThatLookTheSame) {
    struct Case {
        const char* name;
        Affine transform;
        GradientDirection direction;
        bool rounded;
    };
    const Case cases[] = {
        {"ellipse", Affine::Translate({540, 960}), GradientDirection::Vertical, false},
        {"mirrored ellipse", Affine::Translate({540, 960}) * Affine::RotateScale(0, {-1, 0.7f}),
         GradientDirection::Vertical, false},
        {"rounded box across", Affine::Translate({540, 960}), GradientDirection::Horizontal, true},
        {"rounded box on its pixels", Affine::Translate({500, 1000}), GradientDirection::Vertical,
         true},
    };
    for (const Case& c : cases) {
        const Affine& transform = c.transform;
        const Vec2 min{-230, -225}, size{460, 450};
        const std::vector<Vec2> loop = c.rounded
                                           ? Shapes::RoundedRect(min, size, 80, 8)
                                           : Shapes::Ellipse(min + size * 0.5f, size * 0.5f, 64);
        const Fill fill = Fill::Gradient(Color::Rgb(0xffe066), Color::Rgb(0x3949ab), c.direction,
                                         min, min + size);
        const Painter::Capture painted = Paint(transform, loop, fill);
        const std::vector<SDL_Vertex>& inside = painted.meshes.front().vertices;
        const std::vector<int>& corners = painted.meshes.front().indices;
        int shaded = 0;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const SDL_Color a = inside[corners[i]].color;
            for (std::size_t k = i + 1; k < i + 3; ++k) {
                const SDL_Color b = inside[corners[k]].color;
                shaded += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(shaded, 0) << c.name;
        PaintExpected(painted, true);
        EXPECT_EQ(Differing(3), 0) << c.name;
        EXPECT_LT(Differing(2), 60) << c.name;
    }
}

}  // namespace
}  // namespace engine
