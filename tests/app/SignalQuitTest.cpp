#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/app/ChildProcess.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// The built game, headless, reading its script from a pipe the test holds open.
class SignalQuitTest : public testing::GameSession {};

// The game waits for its next script line, as a windowed game waits for the player.
TEST_F(SignalQuitTest, ATerminatedGameSavesBeforeItEnds) {
    const std::string game = (std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo").string();
    testing::ChildProcess process({game, "--headless", "--data-dir", dataDir_.string(), "--seed",
                                   "1", "--date", engine::testing::kPinnedDateOption, "--script",
                                   "-"});
    ASSERT_TRUE(process.Started());
    process.Send("wait 0.5\ntap glimbo 50\nvar glimboReader\n");
    EXPECT_THAT(process.WaitForOutput("glimboReader: 50\n"), HasSubstr("glimboReader: 50\n"));
    process.Signal(SIGTERM);
    EXPECT_EQ(process.WaitForExit(), 128 + SIGTERM);
    EXPECT_EQ(ReadSave().glimbos, 50);
}

}  // namespace
}  // namespace game
