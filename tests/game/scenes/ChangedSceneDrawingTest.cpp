// The window keeps the still layers of a frame drawn and draws over them only what moves.
// Through moving scenes, every frame so drawn holds the very pixels of the frame drawn whole.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayerCache.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

constexpr int kWidth = 432;
constexpr int kHeight = 768;

class ChangedSceneDrawingTest : public testing::LiveSession {
  protected:
    void SetUp() override {
        LiveSession::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        LiveSession::TearDown();
        cache_.Release();
        engine::CanvasRenderer::ReleaseTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    std::vector<std::uint8_t> Pixels() const {
        auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }

    // A few frames from now on, each drawn through the cache and then whole: the two leave
    // the same pixels, and the cache kept the still layers.
    void ExpectKeptDrawingMatchesWhole(const std::string& when, int frames = 3) {
        const engine::Vec2 size = view_.size();
        const SDL_Rect box{int(view_.offset.x), int(view_.offset.y), int(size.x + 0.5f),
                           int(size.y + 0.5f)};
        std::size_t kept = 0;
        cache_.Release();
        for (int k = 0; k < frames; ++k) {
            Frame();
            frame_.Clear();
            engine::CanvasRenderer::Record(renderer_, view_, frame_);
            cache_.Draw(renderer_, frame_, box);
            SDL_RenderFlush(renderer_);
            const std::vector<std::uint8_t> cached = Pixels();
            SDL_RenderSetClipRect(renderer_, &box);
            frame_.Submit(renderer_);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderFlush(renderer_);
            EXPECT_TRUE(cached == Pixels()) << when << ", frame " << k;
            kept = std::max(kept, cache_.kept());
        }
        EXPECT_GT(kept, 0u) << when;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    const engine::CanvasView view_ = engine::CanvasView::Fit(kWidth, kHeight);
    engine::DrawList frame_;
    engine::LayerCache cache_{SDL_PIXELFORMAT_RGB888};
};

TEST_F(ChangedSceneDrawingTest, SnowfallAndTapsInTheMainScene) {
    Launch();
    Run("date 2026-12-24\nscene SES3\nwait 3\n");
    ExpectKeptDrawingMatchesWhole("snowing");
    Run("key space\n");
    ExpectKeptDrawingMatchesWhole("a tap's bounce and counter");
}

TEST_F(ChangedSceneDrawingTest, TheRouletteBallAndWheel) {
    Launch(2);
    Run("wait 0.5\nscene glimboroulette\nwait 1\n");
    ExpectKeptDrawingMatchesWhole("betting");
    Run("tap PlaceBetOnNumber:3\nwait 8.5\n");
    ExpectKeptDrawingMatchesWhole("the wheel sliding in");
    Run("wait 6.5\n");
    ExpectKeptDrawingMatchesWhole("the ball rolling");
}

TEST_F(ChangedSceneDrawingTest, EveryMiniGameOnItsWay) {
    for (const char* scene : {"glimbowheel", "glimbowhack", "glimbokatana", "glimboboom"}) {
        Launch();
        Run(std::string("wait 0.5\nscene ") + scene + "\nwait 2\n");
        ExpectKeptDrawingMatchesWhole(scene);
        Run("wait 4\n");
        ExpectKeptDrawingMatchesWhole(std::string(scene) + " later");
        LiveSession::TearDown();
    }
}

}  // namespace
}  // namespace game
