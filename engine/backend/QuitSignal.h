#pragma once

namespace engine {

// SIGTERM and SIGINT ask the game to quit the way closing its window does, so it saves on
// the way out instead of dying mid-session.
class QuitSignal {
  public:
    // Blocking reads (a script from standard input) are interrupted, not resumed.
    static void Install();
    // The signal that asked, or 0.
    static int Received();
};

}  // namespace engine
