#pragma once

#include <memory>

#include "engine/backend/Backend.h"

namespace engine {

// Runs frames in the engine's fixed order: input, Update, routines, LateUpdate, tweens,
// physics, render, end-of-frame routines, destroys and scene loads.
class Application {
  public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();

    void RunFrame();
    // Until the player quits, then Leave(). In a browser it never returns and the page runs
    // the frames, so the application must not live on the caller's stack.
    void Run();
    // The player leaves (the window closed, a quit signal, the end of a headless session):
    // the game gets its pause call, once, and saves.
    void Leave();
    // The player closed the game or a quit signal came.
    bool quitting() const { return quit_; }
    Backend& backend() { return *backend_; }

  private:
    std::unique_ptr<Backend> backend_;
    bool quit_ = false;
    bool left_ = false;
};

}  // namespace engine
