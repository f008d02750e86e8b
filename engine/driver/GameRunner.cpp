#include "engine/driver/GameRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/backend/Application.h"
#include "engine/backend/QuitSignal.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/driver/NearestNames.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/SceneEntry.h"

namespace engine {
namespace {

// The player's files need a folder; without one the game refuses to start, saying why.
// Returns what went wrong, or nothing.
std::string UseDataDir(const std::filesystem::path& dir) {
    try {
        Paths::SetDataDir(dir);
        return {};
    } catch (const std::filesystem::filesystem_error& error) {
        return "cannot create the data folder " + dir.string() + ": " + error.code().message();
    }
}

// The game's first scene, then the one asked for on the command line; false with `err`
// told why when that one never became active.
bool Open(Application& app, const LaunchOptions& options, const GameDefinition& game,
          std::ostream& err) {
    SceneManager::LoadScene(game.firstScene);
    app.RunFrame();
    if (!options.scene || app.quitting()) {
        return true;
    }
    if (EnterScene(app, *options.scene) == SceneEntry::TooSlow) {
        err << "glimbo: the scene \"" << *options.scene << "\" did not become active\n";
        return false;
    }
    return true;
}

int PlayFrom(std::istream& script, std::ostream& out, std::ostream& err,
             const LaunchOptions& options, const GameDefinition& game) {
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned));
    int code = Open(app, options, game, err) ? PlayScript(app, backend, out).Run(script, err) : 1;
    // However the script ended, the session's end is the player leaving.
    app.Leave();
    return code;
}

// Standard input for "-"; null with the reason on stderr when the file cannot be read.
std::unique_ptr<std::istream> OpenScript(const std::string& name) {
    if (name == "-") {
        return std::make_unique<std::istream>(std::cin.rdbuf());
    }
    auto file = std::make_unique<std::ifstream>(name);
    if (!*file) {
        std::cerr << "glimbo: cannot read the script " << name << "\n";
        return nullptr;
    }
    return file;
}

int Headless(const LaunchOptions& options, const GameDefinition& game) {
    std::unique_ptr<std::istream> script = OpenScript(*options.script);
    return script ? PlayFrom(*script, std::cout, std::cerr, options, game) : 1;
}

// A script given plays first in the window, as the player would play it, and the window then
// stays open: a measurement can start a spin without a hand on the mouse.
int Windowed(const LaunchOptions& options, const GameDefinition& game) {
    std::unique_ptr<std::istream> script = options.script ? OpenScript(*options.script) : nullptr;
    if (options.script && !script) {
        return 1;
    }
    auto backend = SdlBackend::Open(game.title);
    if (!backend) {
        return 2;
    }
    Backend& window = *backend;
    // Not on the stack: in a browser the page goes on running the game after this call.
    auto app = std::make_unique<Application>(std::move(backend));
    if (!Open(*app, options, game, std::cerr) ||
        (script && PlayScript(*app, window, std::cout).Run(*script, std::cerr) != 0)) {
        app->Leave();
        return 1;
    }
    app->Run();
    return 0;
}

// A scene asked for on the command line is one the game has; false with `error` set.
bool KnownScene(const LaunchOptions& options, std::string& error) {
    if (options.scene && !SceneManager::Exists(*options.scene)) {
        error = "no scene named \"" + *options.scene + "\"" +
                NearestNames(*options.scene, SceneManager::Names());
        return false;
    }
    return true;
}

}  // namespace

std::string StartRun(const LaunchOptions& options, const GameDefinition& game, FolderLock& lock) {
    Log::SetEcho(options.log ? LogLevel::Info : LogLevel::Warning, options.log);
    if (options.assetsDir) {
        Paths::SetAssetsDir(*options.assetsDir);
    }
    std::string failure = UseDataDir(
        options.dataDir ? *options.dataDir : Paths::PlatformDataDir(game.org, game.title));
    if (!failure.empty()) {
        return failure;
    }
    if (!lock.Take(Paths::DataDir())) {
        return "the game is already open with the data folder " + Paths::DataDir().string() +
               "; close it first";
    }
    Settings::Load(Paths::AssetsDir() / "settings.json", Paths::DataDir() / "settings.json");
    if (options.settings) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(*options.settings, error)) {
            return "cannot read the settings file " + options.settings->string();
        }
        Settings::Overlay(*options.settings);
    }
    Random::Seed(options.seed.value_or(std::random_device{}()));
    Time::Reset();
    DeviceClock::ClearOverride();
    if (options.date) {
        DeviceClock::SetDate(*options.date);
    }
    DeviceLocale::ClearOverride();
    if (options.locale) {
        DeviceLocale::SetPreferred({*options.locale});
    } else if (options.headless) {
        DeviceLocale::SetPreferred({});  // the same first launch on every machine
    }
    game.startRun();
    if (std::string unknown; !KnownScene(options, unknown)) {
        return unknown;
    }
    return {};
}

int RunGame(int argc, const char* const* argv, const GameDefinition& game) {
    std::string error;
    auto options = ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::cerr << "glimbo: " << error << " (glimbo --help lists the options)\n";
        return 1;
    }
    if (options->help) {
        std::cout << kLaunchUsage;
        return 0;
    }
    QuitSignal::Install();
    FolderLock lock;
    if (const std::string failure = StartRun(*options, game, lock); !failure.empty()) {
        std::cerr << "glimbo: " << failure << "\n";
        if (!options->headless) {
            SdlBackend::ShowError(game.title, "The game cannot start: " + failure + ".");
        }
        return 1;
    }
    int code = options->headless ? Headless(*options, game) : Windowed(*options, game);
    // Stopped by a signal, after saving: say so the usual way.
    return QuitSignal::Received() ? 128 + QuitSignal::Received() : code;
}

ScriptResult RunScript(const std::string& script, const LaunchOptions& options,
                       const GameDefinition& game) {
    std::istringstream in(script);
    return RunScript(in, options, game);
}

ScriptResult RunScript(std::istream& script, const LaunchOptions& options,
                       const GameDefinition& game) {
    FolderLock lock;
    if (std::string failure = StartRun(options, game, lock); !failure.empty()) {
        return {1, "", "glimbo: " + failure + "\n"};
    }
    std::ostringstream out, err;
    int code = PlayFrom(script, out, err, options, game);
    return {code, out.str(), err.str()};
}

}  // namespace engine
