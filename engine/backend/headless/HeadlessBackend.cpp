#include "engine/backend/headless/HeadlessBackend.h"

#include <SDL.h>

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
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

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    auto size = RectTransform::kCanvasSize;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        Log::Error(std::string("Could not make a canvas surface: ") + SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
        Log::Error(std::string("Could not make a software renderer: ") + SDL_GetError());
        return false;
    }
    CanvasRenderer::Draw(renderer.get());
    bool saved = CanvasRenderer::SavePng(renderer.get(), path);
    // The cached textures belong to this renderer, which goes now.
    CanvasRenderer::ReleaseTextures();
    return saved;
}

void HeadlessBackend::PumpAudio() {
    Mixer().Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
