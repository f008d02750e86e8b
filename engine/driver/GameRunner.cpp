#include "engine/driver/GameRunner.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iostream>
#include <sstream>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/driver/PlayScript.h"

namespace engine {
namespace {

// Synthesis and text make and free buffers of megabytes. Left to itself glibc raises its
// threshold for giving such blocks their own mapping once one is freed, and later ones then
// stay in the heap after they are freed; a fixed threshold hands them back to the system.
void KeepLargeBuffersOutOfTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

void Prepare(const LaunchOptions& options, const GameDefinition& game) {
    Log::SetEcho(options.log ? LogLevel::Info : LogLevel::Warning, options.log);
    if (options.assetsDir) {
        Paths::SetAssetsDir(*options.assetsDir);
    }
    Paths::SetDataDir(options.dataDir ? *options.dataDir
                                      : Paths::PlatformDataDir(game.org, game.title));
    Settings::Load(Paths::AssetsDir() / "settings.json", Paths::DataDir() / "settings.json");
    Random::Seed(options.seed.value_or(std::random_device{}()));
    Time::Reset();
    DeviceClock::ClearOverride();
    game.registerScenes();
}

int PlayFrom(std::istream& script, std::ostream& out, std::ostream& err,
             const GameDefinition& game) {
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned));
    SceneManager::LoadScene(game.firstScene);
    app.RunFrame();
    return PlayScript(app, backend, out).Run(script, err);
}

int Headless(const LaunchOptions& options, const GameDefinition& game) {
    if (*options.script == "-") {
        return PlayFrom(std::cin, std::cout, std::cerr, game);
    }
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "glimbo: cannot read the script " << *options.script << "\n";
        return 1;
    }
    return PlayFrom(file, std::cout, std::cerr, game);
}

int Windowed(const GameDefinition& game) {
    auto backend = SdlBackend::Open(game.title);
    if (!backend) {
        return 2;
    }
    Application app(std::move(backend));
    SceneManager::LoadScene(game.firstScene);
    app.Run();
    return 0;
}

}  // namespace

int RunGame(int argc, const char* const* argv, const GameDefinition& game) {
    KeepLargeBuffersOutOfTheHeap();
    std::string error;
    auto options = ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::cerr << "glimbo: " << error << "\n";
        return 1;
    }
    Prepare(*options, game);
    return options->headless ? Headless(*options, game) : Windowed(game);
}

ScriptResult RunScript(const std::string& script, const LaunchOptions& options,
                       const GameDefinition& game) {
    Prepare(options, game);
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = PlayFrom(in, out, err, game);
    return {code, out.str(), err.str()};
}

}  // namespace engine
