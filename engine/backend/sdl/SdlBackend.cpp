#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/WindowPlace.h"
#include "engine/backend/sdl/WindowRenderer.h"

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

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

// The scenes that start the run take two frames and draw nothing; a run that goes on drawing
// nothing is shown, and so paced, after these all the same, so its window never spins a core.
constexpr int kFramesBeforeFirstPicture = 8;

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

double Now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

double FramePeriod() {
    return 1.0 / std::max(1, Time::targetFrameRate());
}

void LogRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    bool known = SDL_GetRendererInfo(renderer, &info) == 0 && info.name;
    bool granted = known && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    Log::Info(std::string("Renderer ") + (known ? info.name : "unknown") +
              (granted ? ", vsync granted" : ", no vsync"));
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return name;
}

// Ctrl+V (Cmd+V on a Mac) and Shift+Insert.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void Paste() {
    if (char* text = SDL_GetClipboardText()) {
        InputField::Paste(text);
        SDL_free(text);
    }
}

// A letter typed into a text field is text, not also a game key ("s" closing the greeting,
// space tapping the glimbo); Return, Escape and the like still reach the game.
bool TypesIntoField(SDL_Keycode key) {
    const bool character = !(key & SDLK_SCANCODE_MASK) && key >= SDLK_SPACE && key != SDLK_DELETE;
    return character && InputField::Focused();
}

// Where the window was last time, if it is still on a display; centred at its default size
// otherwise.
WindowPlace StartingPlace() {
    std::vector<WindowPlace> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) {
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    std::optional<WindowPlace> stored = WindowPlace::Load();
    if (std::optional<WindowPlace> fitted = stored ? stored->FittedTo(displays) : std::nullopt) {
        return *fitted;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            int(RectTransform::kCanvasSize.x / 2.5f), int(RectTransform::kCanvasSize.y / 2.5f)};
}

// "parent/child/object": enough to find what drew a piece.
std::string PathOf(const GameObject* object) {
    std::string path;
    for (; object; object = object->parent()) {
        path = path.empty() ? object->name : object->name + "/" + path;
    }
    return path.empty() ? "nothing" : path;
}

// SDL's own renderer draws into the window's pixels, which stay as drawn between frames; a
// GPU's buffers after a present hold nothing to count on.
bool DrawsIntoTheWindow(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
    auto [window, renderer] = WindowRenderer::Open(title, StartingPlace());
    if (!renderer) {
        std::fprintf(stderr,
                     "glimbo: could not open a window (%s); run headless instead: glimbo "
                     "--headless --script FILE\n",
                     SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, WindowPlace::kMinimumWidth, WindowPlace::kMinimumHeight);
    SDL_SetEventFilter(LifecycleFilter, nullptr);
    SDL_StartTextInput();
    Platform::SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      pacer_(FramePeriod()),
      layers_(SDL_GetWindowPixelFormat(window)),
      keepsPixels_(DrawsIntoTheWindow(renderer)) {
    LogRenderer(renderer);
}

// However the run ends (the window closed, a signal), the window keeps its place.
SdlBackend::~SdlBackend() {
    RememberPlace();
    SDL_SetEventFilter(nullptr, nullptr);
    layers_.Release();
    CanvasRenderer::ReleaseTextures();
    audio_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

CanvasView SdlBackend::View() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return CanvasView::Fit(width, height);
}

// Window points to canvas points (y up), through the letterbox.
Vec2 SdlBackend::ToCanvas(float windowX, float windowY) const {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    return View().ToCanvas({windowX * outputW / windowW, windowY * outputH / windowH});
}

void SdlBackend::RememberPlace() const {
    if (SDL_GetWindowFlags(window_) &
        (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) {
        return;
    }
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    place.Store();
}

void SdlBackend::Handle(const SDL_Event& event, bool& running) {
    switch (event.type) {
        case SDL_QUIT:
            // The run's end saves the game, as for any way of leaving.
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
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                Input::Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                 ? -event.wheel.preciseY
                                 : event.wheel.preciseY);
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
            if (IsPaste(event.key.keysym)) {
                Paste();
            } else if (!event.key.repeat && !TypesIntoField(event.key.keysym.sym)) {
                Input::KeyDown(KeyName(event.key.keysym.sym));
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
            // The system may have drawn over the window or resized its buffers.
            mustRedraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Pictures drawn into textures are lost with them, and drawn again when asked for.
            layers_.Release();
            CanvasRenderer::ReleaseTextures();
            mustRedraw_ = true;
            break;
        default:
            break;
    }
}

bool SdlBackend::PollEvents() {
    for (auto& action : std::exchange(queued_, {})) {
        action();
    }
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event, running);
    }
    return running;
}

double SdlBackend::FrameSeconds() {
#ifndef __EMSCRIPTEN__  // in a page the browser paces the frames, and nothing may sleep
    // Until the first picture is up there is no cadence to keep: the frames before it only
    // build scenes, and waiting would only keep the window empty longer.
    if (shown_) {
        pacer_.SetPeriod(FramePeriod());
        double start = pacer_.NextStart(Now());
        double wait = start - Now();
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
#endif
    double now = Now();
    double seconds = lastFrame_ > 0 ? now - lastFrame_ : FramePeriod();
    lastFrame_ = now;
    if (const std::string& scene = SceneManager::ActiveScene(); scene != gapsScene_) {
        gapsScene_ = scene;
        gaps_.Restart();
    } else {
        gaps_.Add(seconds);
    }
    return seconds;
}

void SdlBackend::Present() {
    CanvasView view = View();
    frame_.Clear();
    CanvasRenderer::Record(renderer_, view, frame_);
    if (!shown_ && frame_.pieces() == 0 && ++framesUnshown_ <= kFramesBeforeFirstPicture) {
        return;  // the scenes that only start the run draw nothing worth a window's first look
    }
    Vec2 size = view.size();
    SDL_Rect box{int(view.offset.x), int(view.offset.y), int(size.x + 0.5f), int(size.y + 0.5f)};
    if (mustRedraw_ || !keepsPixels_) {
        changes_.Forget();
    }
    const SDL_Rect area = changes_.Since(frame_, box);
    std::uint64_t digest = frame_.Digest();
    if (digest == shownDigest_ && !mustRedraw_) {
        // The window still shows this very picture: drawing it again would only cost.
        return;
    }
    shownDigest_ = digest;
    if (SDL_RectEmpty(&area)) {
        return;  // nothing that draws changed, only what textures hold
    }
    if (mustRedraw_ || !keepsPixels_) {
        SDL_SetRenderDrawColor(renderer_, 12, 10, 24, 255);
        SDL_RenderClear(renderer_);
    }
    mustRedraw_ = false;
    layers_.Draw(renderer_, frame_, box, changes_.parts(), changes_.under());
    SDL_RenderPresent(renderer_);
    shown_ = true;
    LogLayers();
    LogFirstShown();
}

// The wall clock, so a script can set it against the time it started the game.
void SdlBackend::LogFirstShown() {
    if (const std::string& scene = SceneManager::ActiveScene(); scene != shownScene_) {
        shownScene_ = scene;
        char line[128];
        std::snprintf(
            line, sizeof line, "First frame of %s shown at %.4f s", scene.c_str(),
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        Log::Info(line);
    }
}

// What keeps the still layers from being kept: the lowest piece that changed, now and then.
void SdlBackend::LogLayers() {
    constexpr int kEveryFrames = 120;
    if (!logLayers_ || ++drawnFrames_ % kEveryFrames != 0) {
        return;
    }
    std::size_t changed = layers_.firstChange();
    auto* owner = static_cast<const GameObject*>(frame_.OwnerOf(changed));
    Log::Info("Layers: " + std::to_string(layers_.kept()) + " of " +
              std::to_string(frame_.pieces()) + " pieces kept; the first change, piece " +
              std::to_string(changed) + ", is drawn by " + PathOf(owner) + "; drawn again: " +
              std::to_string(layers_.drawn().w) + " x " + std::to_string(layers_.drawn().h) +
              " in " + std::to_string(changes_.parts().size()) + " parts");
}

// Drawn at the canvas's own size into a texture made for the purpose, whatever the window.
std::string SdlBackend::SaveScreenshot(const std::string& path) {
    SDL_Texture* canvas =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                          int(RectTransform::kCanvasSize.x), int(RectTransform::kCanvasSize.y));
    if (!canvas) {
        return std::string("cannot make a canvas: ") + SDL_GetError();
    }
    SDL_SetRenderTarget(renderer_, canvas);
    CanvasRenderer::Draw(renderer_);
    std::string failure = CanvasRenderer::SavePng(renderer_, path);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(canvas);
    return failure;
}

// Opening the sound device takes a few milliseconds that the first picture need not wait
// for; until then the mix plays on silently, as without a device.
bool SdlBackend::PumpAudio() {
    const bool opening = !audio_ && shown_;
    if (opening) {
        audio_.emplace();
    }
    if (audio_) {
        audio_->Pump(Mixer(), Time::unscaledDeltaTime());
    } else {
        Mixer().Advance(Time::unscaledDeltaTime());
    }
    return opening;
}

}  // namespace engine
