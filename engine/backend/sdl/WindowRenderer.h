#pragma once

#include <SDL.h>

#include "engine/backend/WindowPlace.h"

namespace engine {

// The game's window with the renderer that draws into it. Where GL can only be a software
// rasteriser (no GPU, a virtual machine, a virtual display), SDL's own software renderer
// draws the same frames at no more cost and with a small part of the memory, so that one is
// used. Naming a render driver in SDL_RENDER_DRIVER skips the choice.
struct WindowRenderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    // A null renderer, with SDL's error set, when none can draw into the window.
    static WindowRenderer Open(const char* title, const WindowPlace& place);
};

}  // namespace engine
