#include <fstream>
#include <iterator>

#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class SavingSESTest : public testing::GameSession {
  protected:
    std::string Bytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SavingSESTest, FirstLaunchWritesTheNewSaveValuesWithEveryShopItem) {
    Play("frames 2\n");
    Season3Save expected = FirstRunSave();
    expected.displayedWelcome = true;  // the main scene has greeted the player and saved
    EXPECT_EQ(ReadSave(), expected);
}

TEST_F(SavingSESTest, SavingTwiceInARowGivesIdenticalFiles) {
    Play("wait 0.5\ntap glimbo 3\n");
    std::string first = Bytes(SavePath());
    Play("frames 1\n");  // loads, then saves the same state again
    EXPECT_EQ(Bytes(SavePath()), first);
}

TEST_F(SavingSESTest, CabinetStateAndCoolDownSurviveARestart) {
    SeedSave([](Season3Save& save) {
        auto& jack = testing::Item(save, "GlimboJack");
        jack.ItemLevel = 3;
        jack.Unlocked = true;
        jack.ACTimer = 321.5f;
        jack.ACTime = 600;
    });
    Play("wait 0.5\n");
    Season3Save save = ReadSave();
    const auto& jack = testing::Item(save, "GlimboJack");
    EXPECT_EQ(jack.ItemLevel, 3);
    EXPECT_TRUE(jack.Unlocked);
    EXPECT_NEAR(jack.ACTimer, 321.5f, 0.5f) << "counted on for the half second in the main scene";
}

TEST_F(SavingSESTest, ARecordWhoseItemNoLongerExistsIsSkipped) {
    SeedSave([](Season3Save& save) { testing::Item(save, "X2XP").ItemName = "DoubleXP"; });
    Play("wait 0.5\n");
    Season3Save save = ReadSave();
    EXPECT_EQ(testing::Item(save, "X2XP").ItemLevel, 1) << "keeps its current values";
    EXPECT_THROW(testing::Item(save, "DoubleXP"), std::out_of_range);
}

TEST_F(SavingSESTest, AnUnreadableFileIsKeptAsideAndTheGameGoesOnFromANewSave) {
    {
        std::ofstream garbage(SavePath(), std::ios::binary);
        garbage << "not a save file at all";
    }
    engine::LogCapture log;
    auto result = Play(
        "wait 0.5\ntap glimbo\nvar glimboReader\ntap SkipNotification\nprint notificationMSG\nwait "
        "5.5\n");
    EXPECT_EQ(result.output,
              "glimboReader: 1\nnotificationMSG: Your old save could not be read. It is kept "
              "aside; a fresh "
              "game begins.\n")
        << "the player is told, after the welcome";
    std::filesystem::path kept = dataDir_ / "tappolo_SES03.dat.unreadable-1";
    EXPECT_EQ(Bytes(kept), "not a save file at all") << "the damaged file is never overwritten";
    EXPECT_EQ(ReadSave().glimbos, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(SavingSESTest, ALoadedFileKeepsItsOwnLibraryName) {
    const std::string library = "OtherBuild, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    SeedSave([&](Season3Save& save) { save.library = library; });
    Play("wait 0.5\n");
    EXPECT_EQ(ReadSave().library, library);
}

}  // namespace
}  // namespace game
