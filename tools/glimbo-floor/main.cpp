// The least a window can cost: opens one the size of the game's first window, with the
// renderer the game would choose, and clears and presents it at 60 frames a second, or
// draws one full-window texture each frame with `texture`. Measured beside the game, it
// says how much of the game's cost is the window itself. It logs the wall clock at its first
// present, as the game does, to set start-ups side by side.
//   glimbo-floor [clear|texture]
#include <SDL.h>

#include <chrono>
#include <cstring>

#include "engine/backend/WindowPlace.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/ui/RectTransform.h"

int main(int argc, char** argv) {
    const bool texture = argc > 1 && std::strcmp(argv[1], "texture") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_Log("no display: %s", SDL_GetError());
        return 2;
    }
    const engine::Vec2 canvas = engine::RectTransform::kCanvasSize;
    const engine::WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    int(canvas.x / 2.5f), int(canvas.y / 2.5f)};
    auto [window, renderer] = engine::WindowRenderer::Open("glimbo-floor", place);
    if (!renderer) {
        SDL_Log("no renderer: %s", SDL_GetError());
        return 2;
    }
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, place.width, place.height);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    bool first = true;
    for (bool running = true; running;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 12, 10, 24, 255);
        SDL_RenderClear(renderer);
        if (texture) {
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        if (first) {
            first = false;
            SDL_Log(
                "First frame shown at %.4f s",
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count());
        }
        next += frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) {
            SDL_Delay(Uint32((next - now) * 1000 / frequency));
        } else {
            next = now;
        }
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
