#include <limits>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Platform.h"
#include "game/save/Season2SaveNrbf.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The season-2 main scene played through the driver, from a season-2 file of the test's.
class Season2MainSceneTest : public testing::GameSession {
  protected:
    void SeedSeason2(const std::function<void(Season2Save&)>& edit) {
        Season2Save save = NewSeason2Save();
        edit(save);
        engine::AtomicFile::Write(dataDir_ / "tappolo_standard_season2.dat", WriteSeason2(save));
    }
};

TEST_F(Season2MainSceneTest, AFirstStartShowsTheNewGame) {
    EXPECT_EQ(Play("scene ses2backup\nframes 2\nprint amountText\nprint prestigeReader.text:0\n"
                   "print leveltext\nvar s2:glimbos\nvar s2:prestige\nvar s2:timeNeed\n")
                  .output,
              "amountText: 0                      GLIMBOS\nprestigeReader.text:0: pr:1\n"
              "leveltext: LEVEL: 1\ns2:glimbos: 0\ns2:prestige: 1\ns2:timeNeed: 60\n");
}

// 1 x 5 (double level 4) x 2 (the boost) x 3 (prestige) a tap, by button or by Space.
TEST_F(Season2MainSceneTest, ATapMultipliesByPrestigeDoubleAndBoost) {
    SeedSeason2([](Season2Save& save) {
        save.prestige = 3;
        save.doubleBought = true;
        save.doubleLevel = 4;
        save.levelup = true;
    });
    EXPECT_EQ(Play("scene ses2backup\nframes 2\ntap ClickGlimbo\nvar s2:glimbos\nkey space\n"
                   "frames 2\nvar s2:glimbos\n")
                  .output,
              "s2:glimbos: 30\ns2:glimbos: 60\n");
}

TEST_F(Season2MainSceneTest, ABalanceStopsAtThe32BitLimit) {
    SeedSeason2([](Season2Save& save) {
        save.glimbos = kMax - 1;
        save.prestige = 3;
    });
    EXPECT_EQ(Play("scene ses2backup\nframes 2\ntap ClickGlimbo 2\ntap RewardPlayer\nframes 2\n"
                   "var s2:glimbos\nprint amountText\n")
                  .output,
              "s2:glimbos: 2147483647\namountText: 2147483647                      GLIMBOS\n");
    Play("scene ses2backup\nframes 2\n");
    EXPECT_EQ(Play("scene ses2backup\nvar s2:glimbos\n").output, "s2:glimbos: 2147483647\n")
        << "and it is saved so";
}

// The store page opens each time; the reward screen comes once, and pays once.
TEST_F(Season2MainSceneTest, TheRatingRewardIsGivenOnce) {
    const std::size_t before = engine::Platform::OpenedUrls().size();
    EXPECT_EQ(Play("scene ses2backup\ntap hamOpen\nwait 1\ntap RateApp\ntap RateApp\nframes 2\n"
                   "tapall Close\ntapall Close\nvar s2:glimbos\nvar s2:freeClaim\n")
                  .output,
              "Close: 1\nClose: 0\ns2:glimbos: 2500\ns2:freeClaim: true\n");
    const auto& opened = engine::Platform::OpenedUrls();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened.back(), "https://store.glimbo-games.example/apps/glimbo");
    EXPECT_EQ(
        Play("scene ses2backup\ntap hamOpen\nwait 1\ntap RateApp\nframes 2\ntapall Close\n").output,
        "Close: 0\n")
        << "nor after a restart";
}

TEST_F(Season2MainSceneTest, TheTelevisionPaysWithinItsRange) {
    const std::string out =
        Play(
            "scene ses2backup\nframes 2\ntap RewardPlayer\nvar s2:glimbos\nactive rewardtextOb\n"
            "wait 2.5\nactive rewardtextOb\n")
            .output;
    const int paid = std::stoi(out.substr(out.find(": ") + 2));
    EXPECT_GE(paid, 3000);
    EXPECT_LT(paid, 17500);
    EXPECT_NE(out.find("rewardtextOb: true\nrewardtextOb: false\n"), std::string::npos) << out;
}

TEST_F(Season2MainSceneTest, TheBackButtonPressedTwiceLoadsSeason3Once) {
    const engine::ScriptResult result = Play(
        "scene ses2backup\nframes 2\ntap backtogame.open\ntap backtogame.open\nframes 2\n"
        "active backCover\nwait 3.5\nactive LoadGame:ses2backup\n");
    EXPECT_NE(result.output.find("backCover: true\nLoadGame:ses2backup: true"), std::string::npos)
        << result.output;
}

// Season 3's balance waits untouched while season 2 is played, and season 2's stays on disk.
TEST_F(Season2MainSceneTest, ATripBetweenTheSeasonsKeepsBothBalances) {
    SeedSave([](Season3Save& save) {
        save.displayedWelcome = true;
        save.glimbos = 1234;
    });
    EXPECT_EQ(Play("scene SES3\nwait 1\nvar glimboReader\ntap LoadGame:ses2backup\nwait 3\n"
                   "tap ClickGlimbo 5\nvar s2:glimbos\ntap backtogame.open\nwait 4\n"
                   "active LoadGame:ses2backup\nvar glimboReader\nvar s2:glimbos\n")
                  .output,
              "glimboReader: 1234\ns2:glimbos: 5\nLoadGame:ses2backup: true\n"
              "glimboReader: 1234\ns2:glimbos: 5\n");
    EXPECT_EQ(Play("scene ses2backup\nvar s2:glimbos\nvar glimboReader\n").output,
              "s2:glimbos: 5\nglimboReader: 1234\n");
}

TEST_F(Season2MainSceneTest, AMissingSceneIsADeadEndNotACrash) {
    const engine::ScriptResult result = Play(
        "scene ses2backup\ntap hamOpen\nwait 1\ntap Openstocks\ntap Credits\n"
        "tap opentreasuremap.open\nwait 3\nactive ClickGlimbo\nactive treasureCover\n");
    EXPECT_NE(result.output.find("ClickGlimbo: true\ntreasureCover: false\n"), std::string::npos)
        << result.output;
}

TEST_F(Season2MainSceneTest, TheDeveloperPanelIsThereOnlyWhenTheSettingAsks) {
    Configure(R"({"developerPanel": true})");
    EXPECT_EQ(Play("scene ses2backup\ntap addsomemore\nvar s2:glimbos\n").output,
              "s2:glimbos: 10000\n");
}

}  // namespace
}  // namespace game
