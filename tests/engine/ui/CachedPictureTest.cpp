#include "engine/ui/CachedPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// A turning disc with a patch off its centre and a pane of glass that reaches well past its
// edge, over the black background.
class CachedPictureTest : public CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        wheel_ = &Box("wheel", {540, 960}, {500, 500}, Color::Rgb(0xff8800));
        patch_ = &Box("patch", {150, 180}, {160, 120}, Color::Rgb(0x2244ff), wheel_);
        Box("glass", {250, 560}, {200, 300}, Color::Rgb(0xffffff, 0.5f), wheel_);
        picture_ = &wheel_->AddComponent<CachedPicture>();
    }

    // As the frame loop leaves it: turned this frame, or still since the last.
    void Turn(float degrees) {
        wheel_->rect().rotation = degrees;
        picture_->LateUpdate();
    }

    std::vector<Uint8> Drawn(bool cached) {
        picture_->SetEnabled(cached);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Render();
        picture_->SetEnabled(true);
        auto* bytes = static_cast<const Uint8*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }

    // Pixels where the cached picture and the objects drawn straight differ plainly.
    int PlainlyDifferent() {
        const std::vector<Uint8> cached = Drawn(true);
        const std::vector<Uint8> straight = Drawn(false);
        int count = 0;
        for (std::size_t k = 0; k + 3 < cached.size(); k += 4) {
            int most = 0;
            for (std::size_t c = k; c < k + 3; ++c) {
                most = std::max(most, std::abs(int(cached[c]) - int(straight[c])));
            }
            count += most > 48 ? 1 : 0;
        }
        return count;
    }

    GameObject* wheel_ = nullptr;
    GameObject* patch_ = nullptr;
    CachedPicture* picture_ = nullptr;
};

// Only its edges, sampled a pixel off, may differ (2000 to 6000 pixels): a turn the wrong way,
// a stale picture, a cut-off pane or its colour faded twice each differ by over 20000.
TEST_F(CachedPictureTest, TurningItLooksAsItsObjectsDrawnStraight) {
    struct Step {
        const char* what;
        float degrees;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"turned a little", 30, [] {}},
        {"turned further", 100, [] {}},
        {"its patch recoloured while turning", 140,
         [this] { patch_->GetComponent<Image>()->color = Color::Rgb(0xff2222); }},
        {"after the renderer's textures were freed", 200,
         [] { CanvasRenderer::ReleaseTextures(); }},
    };
    Turn(0);
    for (const Step& step : steps) {
        step.change();
        Turn(step.degrees);
        EXPECT_LT(PlainlyDifferent(), 12000) << step.what;
    }
}

// Still, or moving otherwise than turning (a picture that grew would be drawn anew each frame).
TEST_F(CachedPictureTest, UnlessItOnlyTurnsItIsDrawnAsItsObjectsWouldBe) {
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    const std::vector<Case> cases{
        {"at rest",
         [this] {
             Turn(30);
             Turn(30);
         }},
        {"growing as it turns",
         [this] {
             wheel_->rect().localScale = {1.2f, 1.2f};
             Turn(60);
         }},
        {"moving as it turns",
         [this] {
             wheel_->rect().anchoredPosition.x += 40;
             Turn(90);
         }},
    };
    for (const Case& c : cases) {
        c.move();
        EXPECT_TRUE(Drawn(true) == Drawn(false)) << c.what;
    }
}

// The window skips a frame it already shows: a turn that comes back records the very frame.
TEST_F(CachedPictureTest, TurningItIsOnePieceThatDependsOnlyOnTheTurn) {
    auto record = [this](float degrees) {
        Turn(degrees);
        DrawList frame;
        CanvasRenderer::Record(renderer_, CanvasView{}, frame);
        EXPECT_EQ(frame.pieces(), 1u) << degrees;
        return frame.Digest();
    };
    Turn(0);
    const std::uint64_t first = record(30);
    EXPECT_NE(record(40), first);
    EXPECT_EQ(record(30), first);
}

}  // namespace
}  // namespace engine
