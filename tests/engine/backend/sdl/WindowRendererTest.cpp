#include "engine/backend/sdl/WindowRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// A window on SDL's offscreen display, which has no GPU to draw with.
class OffscreenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no offscreen video here: " << SDL_GetError();
        opened_ = WindowRenderer::Open(
            "test", {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 360, 640});
        ASSERT_NE(opened_.renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (opened_.renderer)
            SDL_DestroyRenderer(opened_.renderer);
        if (opened_.window)
            SDL_DestroyWindow(opened_.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
    }

    WindowRenderer opened_;
};

// Its simulated vsync would fight the frame pacer: frames 33 ms apart now and then.
TEST_F(OffscreenWindow, SoftwareRendererLeavesTheCadenceToThePacer) {
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(opened_.renderer, &info), 0);
    if (!(info.flags & SDL_RENDERER_SOFTWARE))
        GTEST_SKIP() << "a GPU draws here (" << info.name << ")";
    EXPECT_FALSE(info.flags & SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace
}  // namespace engine
