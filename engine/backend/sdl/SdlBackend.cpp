#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Mixer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Vec2 kCanvas = RectTransform::kCanvasSize;

// The system may suspend the process right after these events, so the game's pause
// handling (its save) runs here, inside SDL's filter, before the event is queued.
int LifecycleFilter(void*, SDL_Event* event) {
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            World::Get().BroadcastPause(true);
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            World::Get().BroadcastPause(false);
            return 0;
        default:
            return 1;
    }
}

// Where no screen is configured there is no point in starting the video system.
bool DisplayConfigured() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
#endif
    return true;
}

// SDL falls back to an invisible video driver when there is no screen; unless asked for
// one by name, that is no display.
bool VisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("only the %s video driver is available", driver);
        return false;
    }
    return true;
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return name;
}

}  // namespace

void SdlBackend::ShowError(const char* title, const std::string& message) {
    if (DisplayConfigured()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
    }
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const char* title) {
    if (!DisplayConfigured() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
        !VisibleDriver()) {
        std::fprintf(stderr,
                     "glimbo: no display available (%s); run headless instead: glimbo --headless "
                     "--script FILE\n",
                     SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(kCanvas.x / 2.5f), int(kCanvas.y / 2.5f),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (window && !renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Texture* canvas =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                     int(kCanvas.x), int(kCanvas.y))
                 : nullptr;
    if (!canvas) {
        std::fprintf(stderr,
                     "glimbo: could not open a window (%s); run headless instead: glimbo "
                     "--headless --script FILE\n",
                     SDL_GetError());
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetEventFilter(LifecycleFilter, nullptr);
    SDL_StartTextInput();
    Platform::SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, canvas));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* canvas)
    : window_(window),
      renderer_(renderer),
      canvas_(canvas),
      lastFrame_(SDL_GetPerformanceCounter()) {}

SdlBackend::~SdlBackend() {
    SDL_SetEventFilter(nullptr, nullptr);
    CanvasRenderer::ReleaseTextures();
    SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

SDL_Rect SdlBackend::Letterbox() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    float scale = std::min(width / kCanvas.x, height / kCanvas.y);
    int w = int(kCanvas.x * scale), h = int(kCanvas.y * scale);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// Window points to canvas points (y up), through the letterbox.
Vec2 SdlBackend::ToCanvas(float windowX, float windowY) const {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    float px = windowX * outputW / windowW, py = windowY * outputH / windowH;
    SDL_Rect box = Letterbox();
    float x = (px - box.x) / box.w * kCanvas.x;
    float y = (py - box.y) / box.h * kCanvas.y;
    return {x, kCanvas.y - y};
}

void SdlBackend::Handle(const SDL_Event& event, bool& running) {
    switch (event.type) {
        case SDL_QUIT:
            // The run's end saves, as for any way of leaving.
            running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(ToCanvas(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(ToCanvas(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(ToCanvas(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int w = 1, h = 1;
            SDL_GetWindowSize(window_, &w, &h);
            Vec2 at = ToCanvas(event.tfinger.x * w, event.tfinger.y * h);
            if (event.type == SDL_FINGERDOWN)
                Input::PointerDown(at);
            else if (event.type == SDL_FINGERUP)
                Input::PointerUp(at);
            else
                Input::PointerMove(at);
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat) {
                Input::KeyDown(KeyName(event.key.keysym.sym));
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    InputField::Backspace();
                if (event.key.keysym.sym == SDLK_RETURN)
                    InputField::Submit();
            }
            break;
        case SDL_TEXTINPUT:
            InputField::TypeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                World::Get().BroadcastPause(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                World::Get().BroadcastPause(false);
            break;
        default:
            break;
    }
}

bool SdlBackend::PollEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event, running);
    }
    return running;
}

double SdlBackend::FrameSeconds() {
    // Keep to the target frame rate even where the display does not sync.
    double target = 1.0 / std::max(1, Time::targetFrameRate());
    double frequency = double(SDL_GetPerformanceFrequency());
    double elapsed = double(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
    if (elapsed < target) {
        SDL_Delay(Uint32((target - elapsed) * 1000));
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = double(now - lastFrame_) / frequency;
    lastFrame_ = now;
    return seconds;
}

void SdlBackend::Present() {
    SDL_SetRenderTarget(renderer_, canvas_);
    CanvasRenderer::Draw(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 12, 10, 24, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect box = Letterbox();
    SDL_RenderCopy(renderer_, canvas_, nullptr, &box);
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    SDL_SetRenderTarget(renderer_, canvas_);
    CanvasRenderer::Draw(renderer_);
    bool saved = CanvasRenderer::SavePng(renderer_, path);
    SDL_SetRenderTarget(renderer_, nullptr);
    return saved;
}

void SdlBackend::PumpAudio() {
    audio_.Pump(Mixer(), Time::unscaledDeltaTime());
}

}  // namespace engine
