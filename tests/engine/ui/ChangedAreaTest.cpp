#include "engine/ui/ChangedArea.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ChangedAreaTest : public UiTest {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 432, 768, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        UiTest::TearDown();
        CanvasRenderer::ReleaseTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    SDL_Rect Changed() {
        frame_.Clear();
        CanvasRenderer::Record(renderer_, view_, frame_);
        return changes_.Since(frame_, {0, 0, surface_->w, surface_->h});
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    const CanvasView view_ = CanvasView::Fit(432, 768);
    DrawList frame_;
    ChangedArea changes_;
};

// A coin circling under a panel drawn above it changes nothing that shows, unless the panel
// lets it through or the coin comes out from under it.
TEST_F(ChangedAreaTest, WhatMovesWhollyUnderAnOpaquePanelIsNotDrawnAgain) {
    struct Case {
        const char* what;
        ImageShape shape;
        float panelAlpha;
        float coinX;  // where the coin moves to, from 540
        bool shows;
    };
    const Case cases[] = {
        {"under an opaque rectangle", ImageShape::Rectangle, 1, 600, false},
        {"under an opaque rounded panel", ImageShape::RoundedRectangle, 1, 600, false},
        {"under an opaque circle", ImageShape::Circle, 1, 600, false},
        {"under a see-through panel", ImageShape::RoundedRectangle, 0.9f, 600, true},
        {"out from under the panel", ImageShape::RoundedRectangle, 1, 940, true},
    };
    for (const Case& c : cases) {
        GameObject& coin = Box("coin", {540, 960}, {80, 80}, Color::Rgb(0xffcc00));
        GameObject& panel =
            Box("panel", {540, 960}, {700, 700}, Color::Rgb(0x402060, c.panelAlpha));
        panel.GetComponent<Image>()->shape = c.shape;
        panel.GetComponent<Image>()->cornerRadius = 60;
        changes_.Forget();
        Changed();
        coin.rect().anchoredPosition = {c.coinX, 960};
        const SDL_Rect area = Changed();
        EXPECT_EQ(!SDL_RectEmpty(&area), c.shows) << c.what;
        World::Get().Clear();
    }
}

}  // namespace
}  // namespace engine
