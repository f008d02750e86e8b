#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/driver/LaunchOptions.h"

namespace engine {

// What the game gives the engine to run it.
struct GameDefinition {
    const char* title;
    const char* org;
    std::string firstScene;
    std::function<void()> registerScenes;
};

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
