#include "engine/backend/sdl/WindowRenderer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The same value in GL and GL ES.
constexpr unsigned kGlRendererName = 0x1F01;

// Checked before any GL driver is loaded: once loaded, a software rasteriser keeps most of
// its memory even after its renderer is gone.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    constexpr std::array kDevices{"/dev/dri", "/dev/nvidia0", "/dev/dxg"};
    bool found = std::any_of(kDevices.begin(), kDevices.end(), [](const char* device) {
        std::error_code error;
        return std::filesystem::exists(device, error);
    });
    if (!found)
        Log::Info("No GPU device here, so the window is drawn by SDL's own renderer");
    return found;
#else
    return true;
#endif
}

// The GL implementation's own name for itself, or "" where the renderer is not GL.
std::string GlRendererName() {
    if (!SDL_GL_GetCurrentContext())
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// A GPU that GL does not drive, as on a virtual display.
bool DrawsInSoftware() {
    std::string glName = GlRendererName();
    constexpr std::array kRasterisers{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};
    bool software = std::any_of(kRasterisers.begin(), kRasterisers.end(), [&](const char* name) {
        return glName.find(name) != std::string::npos;
    });
    if (software)
        Log::Info("GL draws in software here (" + glName + "), so SDL's own renderer is used");
    return software;
}

SDL_Renderer* AcceleratedRenderer(SDL_Window* window, bool namedByPlayer) {
    if (!namedByPlayer && !HasGpuDevice())
        return nullptr;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !namedByPlayer && DrawsInSoftware()) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return renderer;
}

// The window's pixels go straight to the display rather than through GL. Its vsync is only
// a sleep on a whole-millisecond interval, which beats against the frame pacer's own
// cadence and delays a frame by nearly a whole period now and then: the pacer alone decides.
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        SDL_RenderSetVSync(renderer, 0);
    return renderer;
}

}  // namespace

WindowRenderer WindowRenderer::Open(const char* title, const WindowPlace& place) {
    WindowRenderer opened;
    opened.window = SDL_CreateWindow(title, place.x, place.y, place.width, place.height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!opened.window)
        return opened;
    bool namedByPlayer = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    opened.renderer = AcceleratedRenderer(opened.window, namedByPlayer);
    if (!opened.renderer)
        opened.renderer = SoftwareRenderer(opened.window);
    return opened;
}

}  // namespace engine
