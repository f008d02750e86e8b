/*
 * Runs the shipped play.txt through the game, so a change that breaks the documented example fails
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/game/GameSession.h"

namespace game {
namespace {

class ReadmePlayTest : public testing::GameSession {};

// README's headless example plays the play.txt beside it from start to end.
TEST_F(ReadmePlayTest, ThePlayScriptReadmeShowsPlaysThrough) {
    std::ifstream file(std::string(GLIMBO_SOURCE_DIR) + "/play.txt");
    ASSERT_TRUE(file) << "README's play.txt is missing";
    std::string script{std::istreambuf_iterator<char>(file), {}};
    const std::string shot = "shot dutch.png";
    const std::size_t at = script.find(shot);
    // Without this check, a script that lost the line would make replace throw on npos.
    ASSERT_NE(at, std::string::npos);
    // An absolute path puts the picture in the test's own folder, which the fixture deletes
    // afterwards.
    script.replace(at, shot.size(), "shot " + (dataDir_ / "dutch.png").string());
    auto result = Play(script);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.output.find("OpenMenu:shop: Winkel"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "dutch.png"));
}

}  // namespace
}  // namespace game
