/*
 * Runs tiny games headless through RunScript and checks the exit code, output and error text. Each
 * helper returns a GameDefinition that names the opening scene and registers the scenes in a
 * callback. The tests keep their data in the temp folder under names that carry the process id, so
 * two test programs running at once do not share files.
 */
#include "engine/driver/GameRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

GameDefinition EmptyGame() {
    return {"runner-test", "glimbo-tests", "empty",
            [] { SceneManager::Register("empty", [] { GameObject::Create("nothing"); }); }};
}

TEST(GameRunnerTest, ADataFolderThatCannotBeCreatedIsRefusedWithAClearMessage) {
    // A regular file sits where a parent folder is needed, so creating file/data must fail with
    // "Not a directory", whatever rights the user has.
    const fs::path file =
        fs::temp_directory_path() / ("glimbo-runner-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(file) << "a file, not a folder";
    LaunchOptions options;
    options.headless = true;
    options.dataDir = file / "data";
    const ScriptResult result = RunScript("frames 1\n", options, EmptyGame());
    fs::remove(file);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "glimbo: cannot create the data folder " + (file / "data").string() +
                                 ": Not a directory\n");
}

// A scene with one object named after two settings.
GameDefinition SettingsGame() {
    return {"runner-test", "glimbo-tests", "named", [] {
                SceneManager::Register("named", [] {
                    GameObject::Create(Settings::GetString("first") + "_" +
                                       Settings::GetString("second"));
                });
            }};
}

TEST(GameRunnerTest, ASettingsFileIsLaidOverTheDataFoldersForThisRunOnly) {
    const fs::path dir =
        fs::temp_directory_path() / ("glimbo-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    // The key "first" is in both files and "second" only in this one. The object name run_kept
    // therefore shows that the run's file wins key by key instead of replacing the whole set.
    const std::string players = R"({"first": "player", "second": "kept"})";
    std::ofstream(dir / "data" / "settings.json") << players;
    std::ofstream(dir / "run.json") << R"({"first": "run"})";
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir / "data";
    options.settings = dir / "run.json";
    const ScriptResult result = RunScript("active run_kept\n", options, SettingsGame());
    EXPECT_EQ(result.output, "run_kept: true\n") << result.errors;
    std::ifstream kept(dir / "data" / "settings.json");
    // Comparing the whole text catches a run that writes the laid-over value back into the
    // player's file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), players);

    options.settings = dir / "missing.json";
    const ScriptResult missing = RunScript("frames 1\n", options, SettingsGame());
    fs::remove_all(dir);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.errors,
              "glimbo: cannot read the settings file " + (dir / "missing.json").string() + "\n");
}

// A game whose first scene moves on by itself, as a loader does.
GameDefinition TwoSceneGame() {
    return {"runner-test", "glimbo-tests", "loader", [] {
                SceneManager::Register("loader", [] { SceneManager::LoadScene("main"); });
                SceneManager::Register("main", [] { GameObject::Create("in_main"); });
                SceneManager::Register("side", [] { GameObject::Create("in_side"); });
            }};
}

TEST(GameRunnerTest, TheSceneOptionOpensStraightInThatSceneOrNamesTheNearOnes) {
    const fs::path dir = fs::temp_directory_path() / ("glimbo-scene-" + std::to_string(::getpid()));
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir;
    // No other scene leads to "side", and the loader goes to "main", so finding in_side shows that
    // the option chose the scene.
    options.scene = "side";
    const ScriptResult opened = RunScript("active in_side\n", options, TwoSceneGame());
    EXPECT_EQ(opened.output, "in_side: true\n") << opened.errors;

    options.scene = "sid";
    const ScriptResult unknown = RunScript("frames 1\n", options, TwoSceneGame());
    fs::remove_all(dir);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.errors.find("no scene named \"sid\""), std::string::npos) << unknown.errors;
    // The quoted "sid" cannot satisfy this search, as it lacks the final e; the near name has to
    // be there too.
    EXPECT_NE(unknown.errors.find("side"), std::string::npos) << unknown.errors;
}

}  // namespace
}  // namespace engine
