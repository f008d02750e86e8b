/*
 * Draws small scenes of boxes on a canvas of 1080 by 1920 and reads single pixels back to check
 * place, shape, colour, blending and order. Each test builds its objects, calls Render and probes
 * points; a change to an object shows only after the next Render. PixelAt takes canvas points with
 * y upwards, while the rows of the surface and of a saved image run downwards. Where the question
 * is what gets recorded rather than how it looks, digests of draw lists are compared instead.
 */
#include "engine/ui/CanvasRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using CanvasRendererTest = CanvasTest;

TEST_F(CanvasRendererTest, RedRectangleFillsExactlyItsRect) {
    // 200 by 100 about (300, 400) fills the pixels x 200 to 399 and y 350 to 449. The probes below
    // take its corners, then one pixel outside, then two.
    Box("red", {300, 400}, {200, 100}, Color::Rgb(0xff0000));
    Render();
    SDL_Color inside = PixelAt(300, 400);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    // The rect's own pixels are full; only the one-pixel fringe outside is partly covered.
    for (auto [x, y] : {std::pair{200, 350}, {399, 449}, {200, 449}, {399, 350}}) {
        EXPECT_EQ(PixelAt(x, y).r, 255) << "at " << x << "," << y;
    }
    for (auto [x, y] : {std::pair{199, 400}, {400, 400}, {300, 349}, {300, 450}}) {
        EXPECT_LT(PixelAt(x, y).r, 255) << "at " << x << "," << y;
    }
    for (auto [x, y] : {std::pair{198, 400}, {401, 400}, {300, 348}, {300, 451}}) {
        EXPECT_TRUE(IsBackground(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(CanvasRendererTest, ObjectAnchoredAtTheTopLandsAtTheTopOfTheImage) {
    GameObject& bar = GameObject::Create("bar");
    // Both anchors lie on the top edge and span the full width, and the pivot is at the top, so
    // the bar hangs down over the first 100 rows.
    bar.rect().anchorMin = {0, 1};
    bar.rect().anchorMax = {1, 1};
    bar.rect().pivot = {0.5f, 1};
    bar.rect().sizeDelta = {0, 100};
    bar.AddComponent<Image>().color = Color::Rgb(0x00ff00);
    Render();
    auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    // Reads the surface directly rather than through PixelAt, so the test also fails if the whole
    // image is upside down. Row 10 is inside the bar and row 1900 is near the bottom; each pixel
    // takes 4 bytes.
    Uint32 firstRow = *reinterpret_cast<const Uint32*>(pixels + 10 * surface_->pitch + 540 * 4);
    Uint32 lastRow = *reinterpret_cast<const Uint32*>(pixels + 1900 * surface_->pitch + 540 * 4);
    EXPECT_EQ(firstRow, SDL_MapRGB(surface_->format, 0, 255, 0));
    EXPECT_EQ(lastRow, SDL_MapRGB(surface_->format, 0, 0, 0));
}

TEST_F(CanvasRendererTest, CircleLeavesItsCornersEmptyAndSoftensItsEdge) {
    Box("circle", {540, 960}, {400, 400}, Color::White()).GetComponent<Image>()->shape =
        ImageShape::Circle;
    Render();
    EXPECT_EQ(PixelAt(540, 960).r, 255);
    // The radius is 200. This point is 195 above the centre and so inside, while the corner probes
    // are 195 off on both axes, about 276 away, and so outside.
    EXPECT_EQ(PixelAt(540, 1155).r, 255);
    for (auto [x, y] : {std::pair{345, 765}, {735, 765}, {345, 1155}, {735, 1155}}) {
        EXPECT_TRUE(IsBackground(x, y)) << "corner " << x << "," << y;
    }
    // Along a diagonal the edge passes through partly covered pixels.
    int partial = 0;
    // The walk starts 120 off on both axes, about 170 from the centre, and ends about 225 away, so
    // it crosses the edge at 200 roughly halfway.
    for (int step = 0; step < 40; ++step) {
        Uint8 r = PixelAt(540 + 120 + step, 960 + 120 + step).r;
        partial += (r > 0 && r < 255) ? 1 : 0;
    }
    EXPECT_GE(partial, 1);
}

TEST_F(CanvasRendererTest, RotationMovesPixels) {
    GameObject& bar = Box("bar", {540, 960}, {600, 40}, Color::White());
    // Lying flat, the bar covers x 240 to 840 and y 940 to 980; turned by 90 degrees it covers y
    // 660 to 1260 and x 520 to 560. Each probe lies in just one of the two.
    Render();
    EXPECT_FALSE(IsBackground(800, 960));
    EXPECT_TRUE(IsBackground(540, 1200));
    bar.rect().rotation = 90;
    Render();
    EXPECT_TRUE(IsBackground(800, 960));
    EXPECT_FALSE(IsBackground(540, 1200));
}

TEST_F(CanvasRendererTest, ChildrenFollowTheirParentsScale) {
    GameObject& parent = GameObject::Create("parent");
    parent.rect().anchoredPosition = {0, 0};
    // With its anchor at the parent's centre, the child's position is an offset from there. Scaled
    // by 3, the offset 50 becomes 150 and the half size 50 becomes 150, so the child reaches from
    // 0 to 300 on each axis: 290 is inside and 310 outside.
    Box("child", {50, 50}, {100, 100}, Color::White(), &parent).rect().SetAnchor({0.5f, 0.5f});
    parent.rect().localScale = {3, 3};
    Render();
    // The child sits 50 up and right of the centre and is scaled three times.
    EXPECT_FALSE(IsBackground(540 + 150 + 140, 960 + 150 + 140));
    EXPECT_TRUE(IsBackground(540 + 150 + 160, 960 + 150));
}

TEST_F(CanvasRendererTest, OpacityBlendsWithWhatIsBelow) {
    Box("below", {540, 960}, {400, 400}, Color::Rgb(0x0000ff));
    Box("above", {540, 960}, {200, 200}, Color::Rgb(0xff0000, 0.5f));
    Render();
    SDL_Color mixed = PixelAt(540, 960);
    // Half of 255 red covers half of 255 blue, leaving about 128 and 127; the tolerance of 2
    // allows for rounding.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(CanvasRendererTest, VerticalGradientRunsFromTopToBottom) {
    Image& image = *Box("sky", {540, 960}, {400, 400}, Color::Rgb(0xff0000)).GetComponent<Image>();
    // The image's own colour is at the top and the gradient's colour at the bottom. The box spans
    // y 760 to 1160, so each end probe is 10 inside its edge, where about 249 of 255 is expected.
    image.gradient = Image::Gradient{Color::Rgb(0x0000ff), GradientDirection::Vertical};
    Render();
    SDL_Color top = PixelAt(540, 1150);
    SDL_Color bottom = PixelAt(540, 770);
    EXPECT_GT(top.r, 230);
    EXPECT_GT(bottom.b, 230);
    EXPECT_NEAR(PixelAt(540, 960).r, 128, 8);
}

TEST_F(CanvasRendererTest, HorizontalGradientRunsFromLeftToRight) {
    Image& image = *Box("bar", {540, 960}, {400, 400}, Color::Rgb(0xff0000)).GetComponent<Image>();
    // The image's own colour is at the left edge, x 340, and the gradient's at the right edge, x
    // 740.
    image.gradient = Image::Gradient{Color::Rgb(0x0000ff), GradientDirection::Horizontal};
    Render();
    EXPECT_GT(PixelAt(350, 960).r, 230);
    EXPECT_GT(PixelAt(730, 960).b, 230);
    EXPECT_NEAR(PixelAt(540, 960).r, 128, 8);
}

// Each shape's inside is cut into triangles: a pixel left out shows the black below, one
// covered twice blends to a deeper red than half.
TEST_F(CanvasRendererTest, HalfClearShapesBlendEveryInsidePixelOnce) {
    // The points are fractions of the box and are given only for the polygon cases.
    struct Case {
        const char* name;
        ImageShape shape;
        float rotation;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"ellipse", ImageShape::Ellipse, 0, {}},
        {"turned ellipse", ImageShape::Ellipse, 33, {}},
        {"rounded rectangle", ImageShape::RoundedRectangle, 0, {}},
        {"turned diamond", ImageShape::Polygon, 20, {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0}}},
        {"turned rectangle", ImageShape::Rectangle, -28, {}},
        {"turned triangle", ImageShape::Polygon, 15, {{0, 0}, {1, 0}, {0.5f, 1}}},
        {"star",
         ImageShape::Polygon,
         0,
         {{0.5f, 1},
          {0.62f, 0.62f},
          {1, 0.6f},
          {0.7f, 0.38f},
          {0.8f, 0},
          {0.5f, 0.24f},
          {0.2f, 0},
          {0.3f, 0.38f},
          {0, 0.6f},
          {0.38f, 0.62f}}},
    };
    for (const Case& c : cases) {
        GameObject& shape = Box(c.name, {540, 960}, {600, 400}, Color::Rgb(0xff0000, 0.5f));
        shape.rect().rotation = c.rotation;
        Image& image = *shape.GetComponent<Image>();
        image.shape = c.shape;
        image.points = c.points;
        Render();
        // Well inside every one of them: a ring about the centre and a cross through it.
        for (int step = 0; step < 36; ++step) {
            const float angle = float(step) * 10 * 3.14159265f / 180;
            const int x = 540 + int(40 * std::cos(angle));
            const int y = 960 + int(40 * std::sin(angle));
            // Half-clear red over black gives 128 when a pixel is covered once. Covered twice it
            // would be about 191, and left out it would be 0, so a tolerance of 1 tells them
            // apart.
            EXPECT_NEAR(PixelAt(x, y).r, 128, 1) << c.name << " at " << x << "," << y;
        }
        // Every pixel of the cross is probed, since a seam through the centre could slip between
        // the ring's steps of 10 degrees.
        for (int d = -40; d <= 40; ++d) {
            EXPECT_NEAR(PixelAt(540 + d, 960).r, 128, 1) << c.name << " at x " << 540 + d;
            EXPECT_NEAR(PixelAt(540, 960 + d).r, 128, 1) << c.name << " at y " << 960 + d;
        }
        // Without this the next half-clear shape would blend over the last one instead of over
        // black.
        World::Get().Clear();
    }
}

TEST_F(CanvasRendererTest, FillAmountShowsTheLeftPart) {
    // The box spans x 340 to 740, and a quarter of its 400 ends at 440, between the probes at 430
    // and 450.
    Box("bar", {540, 960}, {400, 50}, Color::White()).GetComponent<Image>()->fillAmount = 0.25f;
    Render();
    EXPECT_FALSE(IsBackground(345, 960));
    EXPECT_FALSE(IsBackground(430, 960));
    EXPECT_TRUE(IsBackground(450, 960));
}

TEST_F(CanvasRendererTest, HigherSortingGroupDrawsOnTopWhatComesFirst) {
    GameObject& first = Box("first", {540, 960}, {200, 200}, Color::Rgb(0xff0000));
    Box("second", {540, 960}, {200, 200}, Color::Rgb(0x00ff00));
    Render();
    // With equal sorting, the object made later is drawn on top.
    EXPECT_EQ(PixelAt(540, 960).g, 255);
    first.AddComponent<SortingGroup>().sortingOrder = 1;
    Render();
    EXPECT_EQ(PixelAt(540, 960).r, 255);
}

// One box is hidden through its object and the other through its Image alone, as either must be
// enough.
TEST_F(CanvasRendererTest, InactiveAndDisabledGraphicsAreNotDrawn) {
    GameObject& hidden = Box("hidden", {300, 300}, {100, 100}, Color::White());
    GameObject& disabled = Box("disabled", {700, 300}, {100, 100}, Color::White());
    hidden.SetActive(false);
    disabled.GetComponent<Image>()->SetEnabled(false);
    Render();
    EXPECT_TRUE(IsBackground(300, 300));
    EXPECT_TRUE(IsBackground(700, 300));
}

TEST_F(CanvasRendererTest, GeneratedTextureIsDrawnOverTheRect) {
    Image& image = *Box("checker", {540, 960}, {200, 200}, Color::White()).GetComponent<Image>();
    // Pixel (0, 0) is the top left one. The two pixels that are not set stay transparent, so the
    // background shows through them.
    image.texture = GeneratedTexture::FromFunction(2, 2, [](PixelBuffer& pixels) {
        pixels.Set(0, 0, Color::Rgb(0xff0000));
        pixels.Set(1, 1, Color::Rgb(0xff0000));
    });
    Render();
    // Top-left quarter red, top-right quarter transparent (background shows).
    EXPECT_GT(PixelAt(460, 1040).r, 200);
    EXPECT_TRUE(IsBackground(620, 1040));
}

TEST_F(CanvasRendererTest, PressedButtonIsDrawnSmallerWithItsChildren) {
    GameObject& button = Box("Play", {540, 960}, {400, 200}, Color::White());
    button.AddComponent<Button>();
    // The icon is as wide as the button, so the probe at x 343, 3 inside the left edge at 340, is
    // clear of it only if the child shrinks too.
    Box("icon", {0, 0}, {400, 40}, Color::Rgb(0xff0000), &button).rect().SetAnchor({0.5f, 0.5f});
    PointerFrame(Input::PointerDown, {540, 960});
    Render();
    EXPECT_TRUE(IsBackground(343, 1058));
    EXPECT_TRUE(IsBackground(343, 960)) << "the child shrinks with its button";
    EXPECT_GT(PixelAt(540, 960).r, 200);
    PointerFrame(Input::PointerUp, {540, 960});
    Render();
    EXPECT_FALSE(IsBackground(343, 1058));
}

// A box wholly off the canvas, however it moves, leaves the recorded frame as it was; one
// that reaches onto the canvas by a pixel is kept.
TEST_F(CanvasRendererTest, GeometryWhollyOffTheCanvasIsNotRecorded) {
    Box("seen", {540, 960}, {100, 100}, Color::White());
    DrawList alone;
    CanvasRenderer::Record(renderer_, {}, alone);
    // Half the diagonal of this box is about 283, so at whatever angle it reaches no further in
    // than x 1117 from 1400 and x -17 from -300. Both are off the canvas, which spans 0 to 1080.
    GameObject& parked = Box("parked", {1300, 960}, {400, 400}, Color::Rgb(0xff0000));
    for (float x : {1500.f, 1400.f, -300.f}) {
        parked.rect().anchoredPosition = {x, 960};
        parked.rect().rotation = x;
        DrawList list;
        CanvasRenderer::Record(renderer_, {}, list);
        EXPECT_EQ(list.Digest(), alone.Digest()) << "at x " << x;
    }
    parked.rect().rotation = 0;
    // Unturned, its left edge is at 1279 - 200 = 1079, so it covers just the last column of the
    // canvas.
    parked.rect().anchoredPosition = {1279, 960};
    DrawList reaching;
    CanvasRenderer::Record(renderer_, {}, reaching);
    EXPECT_NE(reaching.Digest(), alone.Digest());
}

TEST_F(CanvasRendererTest, SavePngWritesTheCanvas) {
    Box("red", {540, 1800}, {200, 100}, Color::Rgb(0xff0000));
    Render();
    std::filesystem::path path =
        std::filesystem::path(GLIMBO_BINARY_DIR) / "canvas-renderer-test.png";
    ASSERT_EQ(CanvasRenderer::SavePng(renderer_, path.string()), "");
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    // The loaded image may have another pixel layout; after this the bytes are red, green, blue
    // and alpha in that order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Canvas y 1800 is row 1920 - 1800 = 120 of the file, inside the red box.
    const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + 120 * rgba->pitch + 540 * 4;
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(CanvasRendererTest, SavePngToAFolderThatDoesNotExistFails) {
    Render();
    EXPECT_NE(CanvasRenderer::SavePng(renderer_, "/nonexistent/folder/shot.png"), "");
}

}  // namespace
}  // namespace engine
