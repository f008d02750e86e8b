#include <fstream>
#include <limits>

#include "engine/core/AtomicFile.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/state/RunState.h"
#include "tests/game/LiveSession.h"
#include "tests/game/save/SaveFixture.h"

namespace game {
namespace {

class Season2FileTest : public testing::LiveSession {
  protected:
    std::filesystem::path Season2Path() const { return dataDir_ / "tappolo_standard_season2.dat"; }
    void Seed(const std::filesystem::path& path, const Season2Save& save) const {
        engine::AtomicFile::Write(path, WriteSeason2(save));
    }
    std::vector<std::byte> FileBytes() const { return engine::AtomicFile::Read(Season2Path()); }
    Season2Save ReadFile() const { return ReadSeason2(FileBytes()); }
    // The launch, up to the first frame of the boot scene, where the saver starts.
    void Boot() {
        Launch();
        Frame();
    }
    static Season2Save Fixture(const std::string& name) {
        return ReadSeason2(testing::ReadBytes(testing::FixturePath(name + ".dat")));
    }
};

TEST_F(Season2FileTest, FirstStartWritesTheNewGameFileAsThePlatformWould) {
    Boot();
    EXPECT_EQ(Run("var s2:glimbos\nvar s2:prestige\nvar s2:rewardStreak\nvar s2:xmasindex\n"
                  "var s2:playtimerLvl\nvar s2:timeNeed\nvar s2:katanaCost\nvar s2:bFarm\n"),
              "s2:glimbos: 0\ns2:prestige: 1\ns2:rewardStreak: 1\ns2:xmasindex: 1\n"
              "s2:playtimerLvl: 1\ns2:timeNeed: 60\ns2:katanaCost: 10000\ns2:bFarm: false\n");
    EXPECT_EQ(FileBytes(), testing::ReadBytes(testing::FixturePath("s2-defaults.dat")));
}

// Every member comes back but the four Max flags, which are the game's own per visit and are
// written as the boom's bought flag and three falses. The largest balance stays as it is.
TEST_F(Season2FileTest, ASaveThenALoadKeepsEveryMemberButTheMaxFlags) {
    Season2Save everything = Fixture("s2-int-max-flags-true");
    ASSERT_EQ(everything.glimbos, std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(everything.destroyAllRndAd && everything.planeBoughtMax);
    Seed(Season2Path(), everything);
    Boot();
    EXPECT_EQ(Run("var s2:glimbos\nvar s2:destroyAllRndAd\nvar s2:boomBoughtMax\n"),
              "s2:glimbos: 2147483647\ns2:destroyAllRndAd: true\ns2:boomBoughtMax: false\n");

    state::run.season2.powerBoughtMax = true;  // the shop's own limit this visit
    state::AskSeason2Save();
    Frame();
    Season2Save expected = everything;
    expected.powerBoughtMax = false;
    expected.bankBoughtMax = false;
    expected.planeBoughtMax = false;
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_TRUE(ReadFile().boomBoughtMax) << "written from the boom's bought flag";
}

TEST_F(Season2FileTest, ANegativeBalanceInTheFileStartsAgainFromZero) {
    Seed(Season2Path(), Fixture("s2-int-min-flags-true"));
    Boot();
    EXPECT_EQ(Run("var s2:glimbos\nvar s2:prestige\n"),
              "s2:glimbos: 0\ns2:prestige: -2147483648\n");
    EXPECT_EQ(ReadFile().glimbos, 0) << "and the file says so";
}

// Asks in a frame are one write at its end; leaving writes at once, with no frame to come.
TEST_F(Season2FileTest, AskedSavesLandAtTheFrameEndAndAtOnceWhenThePlayerLeaves) {
    Boot();
    const std::vector<std::byte> before = FileBytes();
    for (int tap = 1; tap <= 3; ++tap) {
        state::run.season2.glimbos = tap;
        state::AskSeason2Save();
    }
    EXPECT_EQ(FileBytes(), before) << "nothing is written in the middle of a frame";
    Frame();
    EXPECT_EQ(ReadFile().glimbos, 3);

    state::run.season2.glimbos = 40;
    state::AskSeason2Save();
    app_->Leave();
    EXPECT_EQ(ReadFile().glimbos, 40);
}

// Nothing saves before the saver has read the file, however early it is asked.
TEST_F(Season2FileTest, ASaveAskedBeforeTheFileIsReadNeverWritesOverIt) {
    Season2Save save = NewSeason2Save();
    save.glimbos = 55;
    Seed(Season2Path(), save);
    Launch();
    state::AskSeason2Save();
    Frame();
    Frame();
    EXPECT_EQ(Run("var s2:glimbos\n"), "s2:glimbos: 55\n");
    EXPECT_EQ(ReadFile(), save);
}

TEST_F(Season2FileTest, AnUnreadableFileIsSetAsideAndTheNewestBackupPlayedOnTold) {
    Season2Save backup = NewSeason2Save();
    backup.glimbos = 77;
    Seed(Season2Path().string() + ".1", backup);
    std::ofstream(Season2Path(), std::ios::binary) << "torn";
    Boot();
    EXPECT_EQ(Run("var s2:glimbos\nwait 0.5\ntap glimbo\ntap SkipNotification\n"
                  "print notificationMSG\n"),
              "s2:glimbos: 77\nnotificationMSG: The season-2 save could not be read. It is kept "
              "aside; season 2 goes on from its latest copy.\n");
    EXPECT_EQ(testing::ReadText(Season2Path().string() + ".unreadable-1"), "torn");
    state::AskSeason2Save();
    Frame();
    EXPECT_EQ(ReadFile(), backup) << "written over nothing the player had";
}

// A disk that refuses the file: the game plays on, says so once, and keeps trying.
TEST_F(Season2FileTest, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    std::filesystem::create_directory(Season2Path().string() + ".next");
    Boot();
    EXPECT_EQ(Run("wait 0.5\ntap glimbo\ntap SkipNotification\nprint notificationMSG\n"),
              "notificationMSG: Season 2 could not be saved. The game keeps trying.\n");
    EXPECT_FALSE(std::filesystem::exists(Season2Path()));
    std::filesystem::remove(Season2Path().string() + ".next");
    state::AskSeason2Save();
    Frame();
    EXPECT_EQ(ReadFile(), NewSeason2Save());
}

}  // namespace
}  // namespace game
