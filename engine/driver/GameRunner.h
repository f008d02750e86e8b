#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/core/FolderLock.h"
#include "engine/driver/LaunchOptions.h"

namespace engine {

// What the game gives the engine to run it.
struct GameDefinition {
    const char* title;
    const char* org;
    std::string firstScene;
    // Puts the game's run state back at its start and registers its scenes; every launch
    // calls it once.
    std::function<void()> startRun;
};

// Everything a launch sets up before its first frame: the log, the folders, the settings,
// the seed, the clocks and the game's run state. Returns what stops the game from starting,
// or nothing. The driver, the tests and the benchmarks all launch through it. A second copy
// on one data folder would overwrite the first one's saves, so it stops here, before it
// writes anything; `lock` keeps the folder for as long as it lives.
std::string StartRun(const LaunchOptions& options, const GameDefinition& game, FolderLock& lock);

// The program: a window, or a headless play-script session. Returns the exit status.
int RunGame(int argc, const char* const* argv, const GameDefinition& game);

struct ScriptResult {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// A headless session from script text, in this process (the scene tests use it).
ScriptResult RunScript(const std::string& script, const LaunchOptions& options,
                       const GameDefinition& game);
ScriptResult RunScript(std::istream& script, const LaunchOptions& options,
                       const GameDefinition& game);

}  // namespace engine
