// The window keeps the still layers of a frame drawn and draws over them only what moves,
// and only where something changed. Through moving scenes, every frame so drawn holds the
// very pixels of the frame drawn whole.
#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/ChangedArea.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayerCache.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

constexpr int kWidth = 432;
constexpr int kHeight = 768;

class ChangedSceneDrawingTest : public testing::Season2Session {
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

    // The colours: the window shows no fourth byte, and SDL's fills and blends leave
    // different things in it.
    std::vector<std::uint8_t> Pixels() const {
        auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
        std::vector<std::uint8_t> pixels(bytes, bytes + surface_->pitch * surface_->h);
        for (std::size_t unused = 3; unused < pixels.size(); unused += 4) {
            pixels[unused] = 0;
        }
        return pixels;
    }
    void SetPixels(const std::vector<std::uint8_t>& pixels) {
        std::copy(pixels.begin(), pixels.end(), static_cast<std::uint8_t*>(surface_->pixels));
    }

    struct Drawn {
        double leastArea = 1;       // of the canvas, on the changed frame that drew least
        double mostArea = 0;        // and on the one that drew most
        std::size_t mostKept = 0;   // pieces the kept layers held
        std::size_t leastKept = 0;  // on every changed frame after the first
        double allArea = 0;         // of the canvas, over every frame after the first
    };

    // A few frames from now on, each drawn as the window draws it (the kept layers, and only
    // the changed part over the last frame's pixels) and then whole: the two leave the same
    // pixels, and the cache kept the still layers.
    Drawn ExpectKeptDrawingMatchesWhole(const std::string& when, int frames = 3) {
        const engine::Vec2 size = view_.size();
        const SDL_Rect box{int(view_.offset.x), int(view_.offset.y), int(size.x + 0.5f),
                           int(size.y + 0.5f)};
        Drawn drawn;
        bool changed = false;
        cache_.Release();
        changes_.Forget();
        for (int k = 0; k < frames; ++k) {
            Frame();
            frame_.Clear();
            engine::CanvasRenderer::Record(renderer_, view_, frame_);
            const SDL_Rect area = changes_.Since(frame_, box);
            if (SDL_RectEmpty(&area)) {
                continue;  // the window shows this frame already
            }
            cache_.Draw(renderer_, frame_, box, changes_.parts(), changes_.under());
            SDL_RenderFlush(renderer_);
            const std::vector<std::uint8_t> shown = Pixels();
            SDL_RenderSetClipRect(renderer_, &box);
            frame_.Submit(renderer_);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderFlush(renderer_);
            EXPECT_TRUE(shown == Pixels()) << when << ", frame " << k;
            SetPixels(shown);
            drawn.mostKept = std::max(drawn.mostKept, cache_.kept());
            if (k > 0) {
                drawn.leastKept =
                    changed ? std::min(drawn.leastKept, cache_.kept()) : cache_.kept();
                changed = true;
                double parts = 0;
                for (const SDL_Rect& part : changes_.parts()) {
                    parts += double(part.w) * part.h;
                }
                drawn.leastArea = std::min(drawn.leastArea, parts / (box.w * box.h));
                drawn.allArea += parts / (box.w * box.h);
                drawn.mostArea = std::max(drawn.mostArea, parts / (box.w * box.h));
            }
        }
        EXPECT_TRUE(!changed || drawn.mostKept > 0) << when;
        return drawn;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    const engine::CanvasView view_ = engine::CanvasView::Fit(kWidth, kHeight);
    engine::DrawList frame_;
    engine::LayerCache cache_{SDL_PIXELFORMAT_RGB888};
    engine::ChangedArea changes_;
};

TEST_F(ChangedSceneDrawingTest, SnowfallAndTapsInTheMainScene) {
    Launch();
    Run("date 2026-12-24\nscene SES3\nwait 10\n");
    // The flakes fall in front of the still scene, which stays kept under them, and only
    // about each flake is drawn again.
    const Drawn snowing = ExpectKeptDrawingMatchesWhole("snowing", 12);
    EXPECT_GT(snowing.leastKept, 30u);
    EXPECT_LT(snowing.mostArea, 0.2);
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

// Season 2's sky and hill stay kept under the coins circling the big glimbo, and only about
// the coins is drawn again, not the box around their ring; its live events draw alike too,
// and the party's sweeping lights leave most of the window as it was.
TEST_F(ChangedSceneDrawingTest, TheSeasonTwoSceneAndItsEvents) {
    struct Case {
        const char* event;
        std::function<void(Season2Save&)> edit;
        const char* script;
        const char* shown;  // what the event shows
        double mostDrawn;   // on the frame that drew least
        int frames = 6;
        double mostEver = 1;  // on the frame that drew most
    };
    const Case cases[] = {
        {"idle", [](Season2Save&) {}, "", "ClickGlimbo", 0.1},
        {"Christmas", [](Season2Save& save) { save.xmasindex = 2; }, "", "snow", 1, 6, 0.3},
        // Long enough for the party bulbs to change colour while the spots sweep.
        {"disco party", [](Season2Save& save) { save.boughtdisco = true; },
         "tap openPanel\nwait 1\ntap BuyDisco\nwait 1\n", "discoCNV", 0.4, 40, 0.6},
        {"katana time", [](Season2Save& save) { save.katanaLevel = 1; },
         "tap UseKatana\nwait 1\nswipe 300 900 800 1100\n", "collected", 1},
        {"a boom event",
         [](Season2Save& save) {
             save.boomBought = true;
             save.boomLevel = 1;
         },
         "wait 50\n", "boomSlider", 1},
    };
    for (const Case& c : cases) {
        SeedSeason2(c.edit);
        Launch(1, Game());
        Run("scene ses2backup\nframes 2\ntap DestroyWithButtonv2.Close\nwait 7\n"
            "tap ClaimReward\nwait 1\n");
        EXPECT_EQ(Run(c.script + std::string("active ") + c.shown + "\n"),
                  std::string(c.shown) + ": true\n");
        const Drawn drawn = ExpectKeptDrawingMatchesWhole(c.event, c.frames);
        EXPECT_GT(drawn.leastKept, 6u) << c.event;
        EXPECT_LE(drawn.leastArea, c.mostDrawn) << c.event;
        EXPECT_LE(drawn.mostArea, c.mostEver) << c.event;
        LiveSession::TearDown();
    }
}

// The news greeting covers the coins circling the big glimbo: their turning is not drawn.
TEST_F(ChangedSceneDrawingTest, TheSeasonTwoGreetingHidesTheCirclingCoins) {
    SeedSeason2([](Season2Save&) {});
    Launch(1, Game());
    Run("scene ses2backup\nframes 2\nwait 8\n");
    // A few coins peek out at its sides; before, the ring cost a fifth of the canvas.
    EXPECT_LE(ExpectKeptDrawingMatchesWhole("the news greeting", 12).allArea, 0.1);
}

// While the wheel turns it is one turned picture over the kept layers, drawn like the rest.
TEST_F(ChangedSceneDrawingTest, TheWheelTurningIsOnePicture) {
    SeedSave([](Season3Save& save) { save.glimbos = 100000; });
    Launch();
    Run("wait 0.5\nscene glimbowheel\nwait 1\ntap TurnWheel\nwait 1\n");
    EXPECT_GT(ExpectKeptDrawingMatchesWhole("the wheel turning", 6).leastKept, 0u);
    std::size_t wheelPieces = 0;
    for (std::size_t k = 0; k < frame_.pieces(); ++k) {
        auto* owner = static_cast<const engine::GameObject*>(frame_.OwnerOf(k));
        wheelPieces += owner && owner->name == "Circle" ? 1 : 0;
    }
    EXPECT_EQ(wheelPieces, 1u);
}

// Where only a part moves, only about that part is drawn again.
TEST_F(ChangedSceneDrawingTest, EveryMiniGameOnItsWay) {
    struct Case {
        const char* scene;
        double mostDrawn;  // of the canvas, on the frame that changed least
    };
    for (const Case& c :
         {Case{"glimbowheel", 1}, Case{"glimbowhack", 0.2}, Case{"glimbokatana", 0.2},
          Case{"glimboboom", 0.3}, Case{"villageSE2", 1}, Case{"Factory", 1}, Case{"Stocks", 1},
          Case{"spinwheel", 1}, Case{"credits", 1}}) {
        Launch();
        Run(std::string("wait 0.5\nscene ") + c.scene + "\nwait 2\n");
        const double early = ExpectKeptDrawingMatchesWhole(c.scene, 8).leastArea;
        Run("wait 4\n");
        const double later =
            ExpectKeptDrawingMatchesWhole(std::string(c.scene) + " later", 8).leastArea;
        EXPECT_LE(std::min(early, later), c.mostDrawn) << c.scene;
        LiveSession::TearDown();
    }
}

}  // namespace
}  // namespace game
