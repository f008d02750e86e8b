#pragma once

#include <SDL.h>

namespace engine {

// Whether SDL's own renderer draws for `renderer`: it rounds vertices towards zero, where GPUs
// sample pixel centres, and pays for every pixel it turns or smooths.
inline bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace engine
