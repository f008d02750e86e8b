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
    // Until the player quits.
    void Run();
    Backend& backend() { return *backend_; }

  private:
    std::unique_ptr<Backend> backend_;
    bool quit_ = false;
};

}  // namespace engine
