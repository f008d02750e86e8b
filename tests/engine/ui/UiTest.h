#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

// Leaves no objects, input or pointer state behind for the next test.
class UiTest : public ::testing::Test {
  protected:
    void TearDown() override {
        World::Get().Clear();
        EventSystem::Reset();
        Input::Reset();
    }

    // One frame of pointer input, dispatched the way the frame loop does.
    static void PointerFrame(void (*feed)(Vec2), Vec2 at) {
        Input::BeginFrame();
        feed(at);
        EventSystem::Dispatch();
    }
    static void Tap(Vec2 at) {
        PointerFrame(Input::PointerDown, at);
        PointerFrame(Input::PointerUp, at);
    }

    // An object of this size centred at a canvas point, with a rectangle Image.
    static GameObject& Box(const std::string& name, Vec2 center, Vec2 size, Color color,
                           GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.rect().SetAnchor({0, 0});
        object.rect().anchoredPosition = center;
        object.rect().sizeDelta = size;
        object.AddComponent<Image>().color = color;
        return object;
    }
};

// Draws into a window-sized software target without alpha, as the window does.
class SmallTargetTest : public UiTest {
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

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Renders into a 1080 x 1920 software canvas, with no window and no video start-up.
class CanvasTest : public UiTest {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        CanvasRenderer::SetBackground(Color::Black());
    }
    void TearDown() override {
        UiTest::TearDown();
        CanvasRenderer::ReleaseTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void Render() {
        CanvasRenderer::Draw(renderer_);
        SDL_RenderFlush(renderer_);
    }

    // The pixel that covers this canvas point (y up).
    SDL_Color PixelAt(int x, int canvasY) const {
        int row = surface_->h - 1 - canvasY;
        auto* pixels = static_cast<const Uint8*>(surface_->pixels);
        Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * surface_->pitch + x * 4);
        SDL_Color color;
        SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }
    bool IsBackground(int x, int canvasY) const {
        SDL_Color c = PixelAt(x, canvasY);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
    // Pixels in the canvas box that differ from the background.
    int InkIn(Vec2 min, Vec2 max) const {
        int ink = 0;
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
                ink += IsBackground(x, y) ? 0 : 1;
            }
        }
        return ink;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
