#include "engine/driver/GameRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

GameDefinition EmptyGame() {
    return {"runner-test", "glimbo-tests", "empty",
            [] { SceneManager::Register("empty", [] { GameObject::Create("nothing"); }); }};
}

TEST(GameRunnerTest, ADataFolderThatCannotBeCreatedIsRefusedWithAClearMessage) {
    const fs::path file =
        fs::temp_directory_path() / ("glimbo-runner-" + std::to_string(::getpid()));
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

}  // namespace
}  // namespace engine
