#include "engine/ui/LayerCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/ChangedArea.h"
#include "engine/ui/Overlay.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Each frame drawn through the cache, then whole, into a window-like target (no alpha): the
// two leave the same pixels.
class LayerCacheTest : public SmallTargetTest {
  protected:
    void SetUp() override {
        SmallTargetTest::SetUp();
        CanvasRenderer::SetBackground(Color::Rgb(0x203040));
    }
    void TearDown() override {
        cache_.Release();
        SmallTargetTest::TearDown();
    }

    std::vector<std::uint8_t> Pixels() const {
        auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }

    // Draws the frame through the cache, whole or, with `changes`, only where it changed since
    // the last one; true when its pixels are those of a whole draw. The target keeps what the
    // cache drew.
    bool DrawMatchesWhole(ChangedArea* changes = nullptr) {
        const CanvasView view = CanvasView::Fit(surface_->w, surface_->h);
        const Vec2 size = view.size();
        const SDL_Rect box{int(view.offset.x), int(view.offset.y), int(size.x + 0.5f),
                           int(size.y + 0.5f)};
        frame_.Clear();
        CanvasRenderer::Record(renderer_, view, frame_);
        if (changes) {
            changes->Since(frame_, box);
            cache_.Draw(renderer_, frame_, box, changes->parts(), changes->under());
        } else {
            cache_.Draw(renderer_, frame_, box);
        }
        SDL_RenderFlush(renderer_);
        const std::vector<std::uint8_t> cached = Pixels();
        SDL_RenderSetClipRect(renderer_, &box);
        frame_.Submit(renderer_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderFlush(renderer_);
        const bool same = cached == Pixels();
        std::copy(cached.begin(), cached.end(), static_cast<std::uint8_t*>(surface_->pixels));
        return same;
    }

    DrawList frame_;
    LayerCache cache_{SDL_PIXELFORMAT_RGB888};
};

TEST_F(LayerCacheTest, StillLayersAreKeptUnderWhatMovesAndTheFrameIsTheSame) {
    GameObject& sky = Box("sky", {540, 960}, {1080, 1920}, Color::Rgb(0x3366ff, 0.9f));
    Box("panel", {300, 1500}, {400, 200}, Color::Rgb(0xffcc00, 0.7f));
    GameObject& moving = Box("ball", {500, 900}, {160, 160}, Color::Rgb(0xff0000, 0.6f));
    Box("glass", {540, 900}, {60, 800}, Color::Rgb(0x00ff00, 0.5f));
    for (int frame = 0; frame < 4; ++frame) {
        moving.rect().anchoredPosition = {500.f + 40 * frame, 900};
        moving.rect().rotation = 10.f * frame;
        EXPECT_TRUE(DrawMatchesWhole()) << "frame " << frame;
        EXPECT_EQ(cache_.kept() > 0, frame > 0) << "frame " << frame;
    }
    // What lies under the kept picture changes: it is drawn anew.
    sky.GetComponent<Image>()->color = Color::Rgb(0x113355);
    EXPECT_TRUE(DrawMatchesWhole());
    EXPECT_EQ(cache_.kept(), 0u);
}

// A panel slides in and settles while the ball keeps moving above it: once it has been still
// a while, the kept picture takes it in too.
TEST_F(LayerCacheTest, APanelThatSettlesJoinsTheKeptPicture) {
    Box("sky", {540, 960}, {1080, 1920}, Color::Rgb(0x3366ff, 0.9f));
    GameObject& panel = Box("panel", {300, 1500}, {400, 200}, Color::Rgb(0xffcc00, 0.7f));
    Box("board", {540, 400}, {900, 300}, Color::Rgb(0x00ff00, 0.5f));
    GameObject& ball = Box("ball", {500, 900}, {160, 160}, Color::Rgb(0xff0000, 0.6f));
    std::size_t whileSliding = 0;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame < 15) {
            panel.rect().anchoredPosition = {300.f + 10 * frame, 1500};
        }
        ball.rect().anchoredPosition = {500.f + 4 * frame, 900};
        ASSERT_TRUE(DrawMatchesWhole()) << "frame " << frame;
        if (frame == 14) {
            whileSliding = cache_.kept();
        }
    }
    EXPECT_GT(whileSliding, 0u);
    EXPECT_GT(cache_.kept(), whileSliding);
}

// A button pressed just before a wheel under it begins to turn: the picture kept for the press
// serves one frame, and the one under the wheel is kept within a few frames, not after a long
// run of whole frames.
TEST_F(LayerCacheTest, AChangeThatSettlesLowerSoonAfterANewPictureIsKeptAgainSoon) {
    Box("sky", {540, 960}, {1080, 1920}, Color::Rgb(0x3366ff, 0.9f));
    GameObject& wheel = Box("wheel", {540, 1100}, {600, 600}, Color::Rgb(0xffcc00, 0.8f));
    GameObject& button = Box("button", {540, 300}, {400, 150}, Color::Rgb(0x00ff00, 0.7f));
    ASSERT_TRUE(DrawMatchesWhole());
    button.GetComponent<Image>()->color = Color::Rgb(0x008800, 0.7f);
    ASSERT_TRUE(DrawMatchesWhole());
    ASSERT_GT(cache_.kept(), 2u);  // all but the button
    for (int frame = 1; frame <= 4; ++frame) {
        wheel.rect().rotation = 3.f * frame;
        ASSERT_TRUE(DrawMatchesWhole()) << "frame " << frame;
    }
    EXPECT_GT(cache_.kept(), 0u);  // the sky
}

// A ball that rests long enough is taken into the kept picture; bounced again, the picture
// falls back to the sky under it at once, not to whole frames for a while.
TEST_F(LayerCacheTest, WhatSettledAndMovesAgainKeepsWhatLiesUnderIt) {
    Box("sky", {540, 960}, {1080, 1920}, Color::Rgb(0x3366ff, 0.9f));
    GameObject& ball = Box("ball", {500, 900}, {300, 300}, Color::Rgb(0xff0000, 0.6f));
    GameObject& count = Box("count", {540, 1700}, {200, 100}, Color::Rgb(0xffcc00, 0.7f));
    std::size_t under = 0, resting = 0;
    for (int frame = 0; frame < 60; ++frame) {
        count.rect().anchoredPosition = {540.f + 3 * frame, 1700};
        if (frame < 6 || frame >= 37) {
            ball.rect().localScale = Vec2{1, 1} * (1 + 0.01f * float(frame));
        }
        ASSERT_TRUE(DrawMatchesWhole()) << "frame " << frame;
        if (frame == 10) {
            under = cache_.kept();
        } else if (frame == 36) {
            resting = cache_.kept();
        } else if (frame > 37) {
            EXPECT_EQ(cache_.kept(), under) << "frame " << frame;
        }
    }
    EXPECT_GT(under, 0u);
    EXPECT_GT(resting, under);
}

// Snow falls over a ball rolling under a panel: the window keeps a picture of all under the
// snow, brings it up to date about the ball, and draws the flakes over it.
TEST_F(LayerCacheTest, AnOverlayIsDrawnOverAPictureOfAllUnderIt) {
    Box("sky", {540, 960}, {1080, 1920}, Color::Rgb(0x3366ff, 0.9f));
    GameObject& ball = Box("ball", {300, 900}, {160, 160}, Color::Rgb(0xff0000, 0.6f));
    Box("panel", {400, 900}, {300, 200}, Color::Rgb(0xffcc00, 0.7f));
    GameObject& snow = Box("snow", {540, 1800}, {1080, 40}, Color::Rgb(0xffffff, 0.2f));
    snow.AddComponent<Overlay>();
    GameObject& flake = Box("flake", {500, 1500}, {30, 30}, Color::White().WithAlpha(0.8f));
    ChangedArea changes;
    for (int frame = 0; frame < 24; ++frame) {
        flake.rect().anchoredPosition = {500.f + 5 * frame, 1500.f - 20 * frame};
        const bool rolling = frame >= 12 && frame < 20;
        if (rolling) {
            ball.rect().anchoredPosition = {300.f + 20 * frame, 900};
        }
        ASSERT_TRUE(DrawMatchesWhole(&changes)) << "frame " << frame;
        const std::size_t under = frame_.overlayFrom();
        if (frame > 0 && frame < 12) {
            EXPECT_EQ(cache_.underOverlay(), 0u) << "frame " << frame;
            EXPECT_EQ(cache_.kept(), under) << "frame " << frame;
        } else if (rolling) {
            EXPECT_EQ(cache_.underOverlay(), under) << "frame " << frame;
        }
    }
    EXPECT_GT(cache_.kept(), 0u);  // the sky
}

}  // namespace
}  // namespace engine
