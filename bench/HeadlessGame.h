#pragma once

#include <memory>
#include <string>

#include "engine/backend/Application.h"

namespace glimbo::bench {

// The game as the headless driver starts it, in a fresh data folder, up to its first frame
// of the main scene.
class HeadlessGame {
  public:
    HeadlessGame();

    void Frames(int count);
    // Loads `scene` the way the game does and runs until it is the active one.
    void Enter(const std::string& scene);

    engine::Application& app() { return *app_; }

  private:
    std::unique_ptr<engine::Application> app_;
};

}  // namespace glimbo::bench
