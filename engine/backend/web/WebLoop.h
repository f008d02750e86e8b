#pragma once

namespace engine {

class Application;

// In a browser the page owns the loop: each animation frame runs one of the game's frames,
// and the run never returns to its caller. The data folder lives in memory and is copied to
// the browser's storage after every save and whenever the page is hidden.
class WebLoop {
  public:
    static void Run(Application& app);
};

}  // namespace engine
