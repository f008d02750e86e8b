#include "engine/backend/headless/HeadlessBackend.h"

#include <SDL.h>

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool HeadlessBackend::PollEvents() {
    auto actions = std::move(queued_);
    queued_.clear();
    for (auto& action : actions) {
        action();
    }
    return true;
}

std::string HeadlessBackend::SaveScreenshot(const std::string& path) {
    auto size = RectTransform::kCanvasSize;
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

void HeadlessBackend::PumpAudio() {
    Mixer().Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
