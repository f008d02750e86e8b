#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/FrameGaps.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/ChangedArea.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayerCache.h"

namespace engine {

// A resizable window showing the portrait canvas letterboxed and drawn at the window's
// resolution, with mouse, touch, keys and the app's pause and resume. Frames keep a steady
// target rate, sleeping between frames, with vsync where the display has it; a frame that
// looks like the one shown is not drawn again, the still layers under what moves are kept
// drawn, and where the window keeps its pixels only the part that changed is drawn. The
// window keeps a playable minimum size and its size and place between runs.
class SdlBackend : public Backend {
  public:
    // Null with one clear line on stderr when there is no display.
    static std::unique_ptr<SdlBackend> Open(const char* title);
    // A box the player sees when the game cannot start, where there is a display.
    static void ShowError(const char* title, const std::string& message);
    ~SdlBackend() override;

    bool PollEvents() override;
    double FrameSeconds() override;
    void Present() override;
    std::string SaveScreenshot(const std::string& path) override;
    bool PumpAudio() override;
    void Queue(std::function<void()> action) override { queued_.push_back(std::move(action)); }

  private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    CanvasView View() const;
    Vec2 ToCanvas(float windowX, float windowY) const;
    void Handle(const SDL_Event& event, bool& running);
    void RememberPlace() const;
    void LogLayers();
    void LogFirstShown();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FramePacer pacer_;
    FrameGaps gaps_;
    std::string gapsScene_;
    std::string shownScene_;
    DrawList frame_;
    LayerCache layers_;
    ChangedArea changes_;
    bool keepsPixels_;
    std::uint64_t shownDigest_ = 0;
    bool mustRedraw_ = true;
    bool shown_ = false;     // a frame has been presented
    int framesUnshown_ = 0;  // frames that drew nothing before that
    double lastFrame_ = 0;
    // GLIMBO_LOG_LAYERS in the environment logs what breaks the kept layers.
    bool logLayers_ = std::getenv("GLIMBO_LOG_LAYERS") != nullptr;
    int drawnFrames_ = 0;
    std::optional<SdlAudioDevice> audio_;  // opened once the first frame is shown
    std::vector<std::function<void()>> queued_;
};

}  // namespace engine
