#include "engine/ui/CanvasRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextureCache.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void CanvasRenderer::Draw(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, ToByte(background_.r), ToByte(background_.g),
                           ToByte(background_.b), 255);
    SDL_RenderClear(renderer);
    Painter painter(renderer);
    for (GameObject* object : DrawOrder()) {
        painter.SetTransform(object->rect().localToWorld());
        for (const auto& component : object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->isActiveAndEnabled()) {
                graphic->Draw(painter);
            }
        }
    }
}

bool CanvasRenderer::SavePng(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("Screenshot: no render target: ") + SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        Log::Error(std::string("Screenshot: cannot read the canvas: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("Screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void CanvasRenderer::ReleaseTextures() {
    TextureCache::Get().Clear();
}

}  // namespace engine
