#pragma once

#include <functional>
#include <string>

namespace engine {

// What differs between a window and a headless run: where frames, input and pixels go.
class Backend {
  public:
    virtual ~Backend() = default;

    // Feeds this frame's input; false once the player has closed the game.
    virtual bool PollEvents() = 0;
    // The length of the frame that is starting.
    virtual double FrameSeconds() = 0;
    // Shows the frame (a headless run draws nothing unless asked for a screenshot).
    virtual void Present() = 0;
    // A PNG of the canvas; returns why it could not be written, or an empty string.
    virtual std::string SaveScreenshot(const std::string& path) = 0;
    // Hands the frame's mixed sound to the device, or drops it; true when it also took the
    // frame's spare time (opening the device), so other deferred work waits a frame.
    virtual bool PumpAudio() = 0;
    // Input from the play-script driver, applied at the start of the next frame.
    virtual void Queue(std::function<void()> action) = 0;
};

}  // namespace engine
