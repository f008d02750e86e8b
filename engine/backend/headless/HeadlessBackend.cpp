/*
 * Runs the game without a window. FrameSeconds reports the same length for each frame and really
 * sleeps only while web requests are running; PollEvents runs the queued actions in place of
 * input. PumpAudio moves the mix on without a device, and a screenshot builds its own software
 * renderer for that one call.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/net/Web.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

double ClockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

double HeadlessBackend::FrameSeconds() {
    KeepPaceWhileTheWebAnswers();
    return kFrameSeconds;
}

// The first frame of a wait starts at once, on a cadence of its own.
void HeadlessBackend::KeepPaceWhileTheWebAnswers() {
    if (Web().RunningCount() == 0) {
        pacing_ = false;
        return;
    }
    if (!pacing_) {
        pacer_ = FramePacer(kFrameSeconds);
        pacing_ = true;
    }
    const double wait = pacer_.NextStart(ClockSeconds()) - ClockSeconds();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

bool HeadlessBackend::PollEvents() {
    // Taken out before running, so an action that queues another adds it for the next call instead
    // of changing the deque being walked.
    auto actions = std::move(queued_);
    queued_.clear();
    for (auto& action : actions) {
        action();
    }
    return true;
}

std::string HeadlessBackend::SaveScreenshot(const std::string& path) {
    auto size = RectTransform::kCanvasSize;
    // Declared before the renderer that draws into it, so it is freed after that renderer.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        return std::string("cannot make a canvas surface: ") + SDL_GetError();
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
        return std::string("cannot make a software renderer: ") + SDL_GetError();
    }
    CanvasRenderer::Draw(renderer.get());
    std::string failure = CanvasRenderer::SavePng(renderer.get(), path);
    // The cached textures belong to this renderer, which goes now.
    CanvasRenderer::ReleaseTextures();
    return failure;
}

// False because no device is ever opened here.
bool HeadlessBackend::PumpAudio() {
    Mixer().Advance(Time::unscaledDeltaTime());
    return false;
}

}  // namespace engine
