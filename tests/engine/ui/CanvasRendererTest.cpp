#include "engine/ui/CanvasRenderer.h"

#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using CanvasRendererTest = CanvasTest;

TEST_F(CanvasRendererTest, RedRectangleFillsExactlyItsRect) {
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
    bar.rect().anchorMin = {0, 1};
    bar.rect().anchorMax = {1, 1};
    bar.rect().pivot = {0.5f, 1};
    bar.rect().sizeDelta = {0, 100};
    bar.AddComponent<Image>().color = Color::Rgb(0x00ff00);
    Render();
    auto* pixels = static_cast<const Uint8*>(surface_->pixels);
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
    EXPECT_EQ(PixelAt(540, 1155).r, 255);
    for (auto [x, y] : {std::pair{345, 765}, {735, 765}, {345, 1155}, {735, 1155}}) {
        EXPECT_TRUE(IsBackground(x, y)) << "corner " << x << "," << y;
    }
    // Along a diagonal the edge passes through partly covered pixels.
    int partial = 0;
    for (int step = 0; step < 40; ++step) {
        Uint8 r = PixelAt(540 + 120 + step, 960 + 120 + step).r;
        partial += (r > 0 && r < 255) ? 1 : 0;
    }
    EXPECT_GE(partial, 1);
}

TEST_F(CanvasRendererTest, RotationMovesPixels) {
    GameObject& bar = Box("bar", {540, 960}, {600, 40}, Color::White());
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
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(CanvasRendererTest, VerticalGradientRunsFromTopToBottom) {
    Image& image = *Box("sky", {540, 960}, {400, 400}, Color::Rgb(0xff0000)).GetComponent<Image>();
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
    image.gradient = Image::Gradient{Color::Rgb(0x0000ff), GradientDirection::Horizontal};
    Render();
    EXPECT_GT(PixelAt(350, 960).r, 230);
    EXPECT_GT(PixelAt(730, 960).b, 230);
    EXPECT_NEAR(PixelAt(540, 960).r, 128, 8);
}

TEST_F(CanvasRendererTest, FillAmountShowsTheLeftPart) {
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
    EXPECT_EQ(PixelAt(540, 960).g, 255);
    first.AddComponent<SortingGroup>().sortingOrder = 1;
    Render();
    EXPECT_EQ(PixelAt(540, 960).r, 255);
}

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
    GameObject& parked = Box("parked", {1300, 960}, {400, 400}, Color::Rgb(0xff0000));
    for (float x : {1500.f, 1400.f, -300.f}) {
        parked.rect().anchoredPosition = {x, 960};
        parked.rect().rotation = x;
        DrawList list;
        CanvasRenderer::Record(renderer_, {}, list);
        EXPECT_EQ(list.Digest(), alone.Digest()) << "at x " << x;
    }
    parked.rect().rotation = 0;
    parked.rect().anchoredPosition = {1279, 960};
    DrawList reaching;
    CanvasRenderer::Record(renderer_, {}, reaching);
    EXPECT_NE(reaching.Digest(), alone.Digest());
}

// A shape keeps its last meshes to hand them over again while it draws the same: whatever
// it changes, the next frame records what a shape made afresh with that change records.
TEST_F(CanvasRendererTest, AShapeDrawnAgainAfterAChangeDrawsTheChange) {
    struct Case {
        const char* change;
        std::function<void(GameObject&, Image&)> apply;
    };
    const std::vector<Case> cases{
        {"colour", [](GameObject&, Image& i) { i.color = Color::Rgb(0x00ff00); }},
        {"tint", [](GameObject&, Image& i) { i.tint = Color::Rgb(0x808080); }},
        {"shape", [](GameObject&, Image& i) { i.shape = ImageShape::Ellipse; }},
        {"corners", [](GameObject&, Image& i) { i.cornerRadius = 60; }},
        {"points",
         [](GameObject&, Image& i) {
             i.points = {{0, 0}, {1, 0}, {0.3f, 1}};
         }},
        {"gradient",
         [](GameObject&, Image& i) { i.gradient = Image::Gradient{Color::Rgb(0x0000ff)}; }},
        {"outline",
         [](GameObject&, Image& i) {
             i.outline = Image::Outline{Color::White(), 9};
         }},
        {"fill", [](GameObject&, Image& i) { i.fillAmount = 0.4f; }},
        {"size",
         [](GameObject& o, Image&) {
             o.rect().sizeDelta = {500, 120};
         }},
        {"place",
         [](GameObject& o, Image&) {
             o.rect().anchoredPosition = {300, 700};
         }},
        {"turn", [](GameObject& o, Image&) { o.rect().rotation = 20; }},
        {"scale",
         [](GameObject& o, Image&) {
             o.rect().localScale = {1.5f, 0.5f};
         }},
    };
    auto digest = [this] {
        DrawList list;
        CanvasRenderer::Record(renderer_, {}, list);
        return list.Digest();
    };
    for (const Case& c : cases) {
        auto shaped = [&c](GameObject& object) -> Image& {
            Image& image = *object.GetComponent<Image>();
            image.shape = c.change == std::string("points") ? ImageShape::Polygon
                                                            : ImageShape::RoundedRectangle;
            image.points = {{0, 0}, {1, 0}, {0.5f, 1}};
            return image;
        };
        GameObject& drawn = Box("drawn", {540, 960}, {300, 200}, Color::Rgb(0xff0000));
        Image& image = shaped(drawn);
        const std::uint64_t before = digest();
        EXPECT_EQ(digest(), before) << c.change;  // kept
        EXPECT_EQ(digest(), before) << c.change;  // handed over again
        c.apply(drawn, image);
        const std::uint64_t changed = digest();
        drawn.SetActive(false);
        GameObject& fresh = Box("fresh", {540, 960}, {300, 200}, Color::Rgb(0xff0000));
        c.apply(fresh, shaped(fresh));
        EXPECT_NE(changed, before) << c.change;
        EXPECT_EQ(changed, digest()) << c.change;
        fresh.SetActive(false);
    }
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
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
