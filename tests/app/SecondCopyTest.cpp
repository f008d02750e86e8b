/*
 * Starts the built game more than once on the same data folder, to check that a running copy keeps
 * the folder to itself and that a killed one does not block the next. Each copy takes its script
 * from a pipe, and the test waits for a printed value before its next step, which keeps the order
 * of events fixed. The save is read only after the copy that wrote it has ended.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/app/ChildProcess.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Two copies of the built game, headless, on one data folder.
class SecondCopyTest : public testing::GameSession {
  protected:
    std::vector<std::string> Launch() const {
        const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
        return {game,         "--headless",
                "--data-dir", dataDir_.string(),
                "--date",     engine::testing::kPinnedDateOption,
                "--script",   "-"};
    }

    // Every file of the data folder and what it holds.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(SecondCopyTest, ASecondCopyIsToldTheGameIsOpenAndWritesNothing) {
    testing::ChildProcess first(Launch());
    ASSERT_TRUE(first.Started());
    first.Send("wait 0.5\ntap glimbo 7\nvar glimboReader\n");
    // The answer shows that the first copy is up and has taken its taps; a second one started
    // sooner could get the folder first.
    ASSERT_THAT(first.WaitForOutput("glimboReader: 7\n"), HasSubstr("glimboReader: 7\n"));
    const auto before = Files();

    testing::ChildProcess second(Launch());
    ASSERT_TRUE(second.Started());
    EXPECT_THAT(
        second.WaitForOutput("close it first"),
        HasSubstr("glimbo: the game is already open with the data folder " + dataDir_.string()));
    EXPECT_EQ(second.WaitForExit(), 1);
    EXPECT_EQ(Files(), before);

    first.Signal(SIGTERM);
    // The game's own exit status for a signal it handled; killed outright, it would give -1.
    EXPECT_EQ(first.WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 7) << "the first copy's taps are kept";
}

TEST_F(SecondCopyTest, ACopyThatDiedLeavesTheFolderFreeForTheNextLaunch) {
    {
        testing::ChildProcess crashed(Launch());
        ASSERT_TRUE(crashed.Started());
        crashed.Send("wait 0.5\nvar glimboReader\n");
        ASSERT_THAT(crashed.WaitForOutput("glimboReader: 0\n"), HasSubstr("glimboReader: 0\n"));
        // SIGKILL cannot be caught, so the copy gets no chance to clean up. Leaving the block
        // waits for its end, so it is gone before the next launch.
        crashed.Signal(SIGKILL);
    }
    testing::ChildProcess next(Launch());
    ASSERT_TRUE(next.Started());
    next.Send("wait 0.5\ntap glimbo 4\nvar glimboReader\n");
    EXPECT_THAT(next.WaitForOutput("glimboReader: 4\n"), HasSubstr("glimboReader: 4\n"));
    next.Signal(SIGTERM);
    EXPECT_EQ(next.WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 4);
}

}  // namespace
}  // namespace game
