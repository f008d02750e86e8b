#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Math.h"

namespace engine {

// A resizable window showing the portrait canvas letterboxed, with mouse, touch, keys
// and the app's pause and resume.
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
    bool SaveScreenshot(const std::string& path) override;
    void PumpAudio() override;

  private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* canvas);
    SDL_Rect Letterbox() const;
    Vec2 ToCanvas(float windowX, float windowY) const;
    void Handle(const SDL_Event& event, bool& running);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* canvas_;
    Uint64 lastFrame_ = 0;
    SdlAudioDevice audio_;
};

}  // namespace engine
