#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/season2/Season2Counters.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

// The season-2 main scene played through the driver, from a season-2 file of the test's.
class Season2MainSceneTest : public testing::GameSession {
  protected:
    void SeedSeason2(const std::function<void(Season2Save&)>& edit) {
        Season2Save save = NewSeason2Save();
        edit(save);
        engine::AtomicFile::Write(dataDir_ / "tappolo_standard_season2.dat", WriteSeason2(save));
    }
};

// Signed in on the season-3 screen, the player's season-2 balance and prestige reach their
// boards each minute; a millionaire is asked for once a visit.
TEST_F(Season2MainSceneTest, ScoresGoToTheSeason2BoardsEveryMinute) {
    SeedSeason2([](Season2Save& save) {
        save.glimbos = 999'999;
        save.prestige = 2;
    });
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view line) {
        if (line.starts_with("local platform: ")) {
            lines.emplace_back(line.substr(16));
        }
    });
    Play("scene SES3\nwait 6\nscene ses2backup\nframes 2\ntap ClickGlimbo\nwait 50\n");
    const std::size_t before = lines.size();
    Play("scene SES3\nwait 6\nscene ses2backup\nframes 2\ntap ClickGlimbo\nwait 61\n");
    engine::Log::RemoveSink(sink);
    const std::vector<std::string> firstVisit(lines.begin(), lines.begin() + before);
    const std::vector<std::string> secondVisit(lines.begin() + before, lines.end());
    auto has = [](const std::vector<std::string>& seen, const std::string& line) {
        return std::count(seen.begin(), seen.end(), line);
    };
    EXPECT_EQ(has(firstVisit, "progress 100 for gsa_7Kq2mil"), 1);
    EXPECT_EQ(has(firstVisit, "score 1000001 for gsl_7Kq2s2"), 0) << "not before a minute";
    EXPECT_EQ(has(secondVisit, "score 1000003 for gsl_7Kq2s2"), 1);
    EXPECT_EQ(has(secondVisit, "score 2 for gsl_7Kq2p2"), 1);
}

// The welcome shows on the run's first visit only, and S or its button puts it away.
TEST_F(Season2MainSceneTest, TheWelcomeShowsOnceARunAndGoesWithS) {
    EXPECT_EQ(Play("scene ses2backup\nframes 1\nactive animationObj\nkey s\nframes 2\n"
                   "tapall DestroyWithButtonv2.Close\nscene SES3\nscene ses2backup\nframes 1\n"
                   "active animationObj\n")
                  .output,
              "animationObj: true\nDestroyWithButtonv2.Close: 0\nanimationObj: false\n");
    EXPECT_EQ(Play("scene ses2backup\nframes 1\ntapall DestroyWithButtonv2.Close\nframes 2\n"
                   "tapall DestroyWithButtonv2.Close\n")
                  .output,
              "DestroyWithButtonv2.Close: 1\nDestroyWithButtonv2.Close: 0\n")
        << "a new run greets again";
}

// The village's prestige returns under the other spelling to the same scene.
TEST_F(Season2MainSceneTest, BothSpellingsAreTheMainScene) {
    EXPECT_EQ(Play("scene ses2Backup\nframes 1\nprint prestigeReader.text:0\nactive ClickGlimbo\n")
                  .output,
              "prestigeReader.text:0: pr:1\nClickGlimbo: true\n");
}

TEST_F(Season2MainSceneTest, AFirstStartShowsTheNewGame) {
    EXPECT_EQ(Play("scene ses2backup\nframes 2\nprint amountText\nprint prestigeReader.text:0\n"
                   "print leveltext\nvar s2:glimbos\nvar s2:prestige\nvar s2:timeNeed\n")
                  .output,
              "amountText: 0                      GLIMBOS\nprestigeReader.text:0: pr:1\n"
              "leveltext: LEVEL: 1\ns2:glimbos: 0\ns2:prestige: 1\ns2:timeNeed: 60\n");
}

// 1 x 5 (double level 4) x 2 (the boost) x 3 (prestige) a tap, by button or by Space; a
// gift opened while the offer runs leaves no panel over the glimbo.
TEST_F(Season2MainSceneTest, ATapMultipliesByPrestigeDoubleAndBoost) {
    Configure(R"({"christmasOfferOver": false})");
    SeedSeason2([](Season2Save& save) {
        save.xmasrewardClaimed = true;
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

// A full play bar raises the play level and starts a boost that doubles taps until the bar
// has drained.
TEST_F(Season2MainSceneTest, AFullPlayBarBoostsTapsUntilItDrains) {
    SeedSeason2([](Season2Save& save) { save.timeNeed = 2; });
    EXPECT_EQ(Play("scene ses2backup\nwait 3.2\nprint leveltext\nvar s2:levelup\nvar s2:timeNeed\n"
                   "tap ClickGlimbo\nvar s2:glimbos\nwait 1.5\nvar s2:levelup\ntap ClickGlimbo\n"
                   "var s2:glimbos\n")
                  .output,
              "leveltext: LEVEL: 2\ns2:levelup: true\ns2:timeNeed: 22\ns2:glimbos: 2\n"
              "s2:levelup: false\ns2:glimbos: 3\n");
}

TEST_F(Season2MainSceneTest, ABalanceStopsAtThe32BitLimit) {
    SeedSeason2([](Season2Save& save) {
        save.glimbos = kCounterLimit - 1;
        save.prestige = 3;
    });
    EXPECT_EQ(
        Play("scene ses2backup\nframes 2\ntap ClickGlimbo 2\ntap hamOpen\nwait 1\n"
             "tap RateApp\nframes 2\ntapall Close\n"
             "var s2:glimbos\nprint amountText\n")
            .output,
        "Close: 1\ns2:glimbos: 2147483647\namountText: 2147483647                      GLIMBOS\n");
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

// The TV plays the local video; watched to the end it pays, closed early it does not.
TEST_F(Season2MainSceneTest, TheTelevisionPaysForAWatchedVideoWithinItsRange) {
    Configure(R"({"adSeconds": 0.5})");
    const std::string watch = "scene ses2backup\nframes 2\ntap RewardPlayer\n";
    EXPECT_EQ(Play(watch + "wait 0.2\ntap AdClose\nwait 0.6\nvar s2:glimbos\n").output,
              "s2:glimbos: 0\n")
        << "skipped";
    const std::string out = Play(watch +
                                 "wait 0.7\ntap AdClose\nwait 0.6\nvar s2:glimbos\n"
                                 "active rewardtextOb\nwait 2.5\nactive rewardtextOb\n")
                                .output;
    const int paid = std::stoi(out.substr(out.find(": ") + 2));
    EXPECT_GE(paid, 3000);
    EXPECT_LT(paid, 17500);
    EXPECT_NE(out.find("rewardtextOb: true\nrewardtextOb: false\n"), std::string::npos) << out;
}

// Each build of the season-3 screen wakes its season-2 door once; the driver's way into
// season 2 passes the season-3 screen once.
TEST_F(Season2MainSceneTest, TheBackButtonPressedTwiceLoadsSeason3Once) {
    int builds = 0;
    const int sink = engine::Log::AddSink([&builds](engine::LogLevel, std::string_view line) {
        builds += line == "sceneloader is active on: Season2Door";
    });
    const std::string out =
        Play(
            "scene ses2backup\nframes 2\ntap backtogame.open\nframes 2\ntap backtogame.open\n"
            "frames 2\nactive backCover\nwait 4\nactive LoadGame:ses2backup\nwait 4\n")
            .output;
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(out, "backCover: true\nLoadGame:ses2backup: true\n");
    EXPECT_EQ(builds, 2) << "the launch's, and one for the way back";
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

// The menu's stocks and credits and the treasure map each lead to their scene, and back.
TEST_F(Season2MainSceneTest, TheMenuAndTheMapLeadToTheSideScenesAndBack) {
    const std::string back = "tap opentreasuremap.backtogame\nwait 3\nactive ClickGlimbo\n";
    EXPECT_EQ(Play("scene ses2backup\ntap hamOpen\nwait 1\ntap Openstocks\nwait 3\n"
                   "active graphText\n" +
                   back + "tap hamOpen\nwait 1\ntap Credits\nwait 3\n" + back +
                   "tap opentreasuremap.open\nwait 5\nactive prices:0\n")
                  .output,
              "graphText: true\nClickGlimbo: true\nClickGlimbo: true\nprices:0: true\n");
}

TEST_F(Season2MainSceneTest, TheDeveloperPanelIsThereOnlyWhenTheSettingAsks) {
    Configure(R"({"developerPanel": true})");
    EXPECT_EQ(Play("scene ses2backup\ntap addsomemore\nvar s2:glimbos\n").output,
              "s2:glimbos: 10000\n");
}

// Esc puts away the information panel first, then the side panel it was opened from.
TEST_F(Season2MainSceneTest, EscClosesThePanelOpenedLast) {
    EXPECT_EQ(Play("scene ses2backup\ntap hamOpen\nwait 1\ntap openInformationPanel\n"
                   "key escape\nframes 2\nactive informationpanel\nactive menu\nkey escape\n"
                   "wait 1\nwhere sidePanel\n")
                  .output,
              "informationpanel: false\nmenu: true\nsidePanel: 1100 210 720 1500\n");
}

// While the menu is out only its own button answers; the store opens once it is back.
TEST_F(Season2MainSceneTest, TheSidePanelAnswersOnlyTheButtonThatOpenedIt) {
    EXPECT_EQ(Play("scene ses2backup\ntap hamOpen\nwait 1\ntap openPanel\nframes 1\nactive store\n"
                   "tap hamOpen\nwait 1\ntap openPanel\nwait 1\nactive store\nactive menu\n"
                   "print checkAmount\n")
                  .output,
              "store: false\nstore: true\nmenu: false\ncheckAmount: 0\n");
}

TEST_F(Season2MainSceneTest, TheInformationPagesStopAtBothEnds) {
    const std::string pages = "active pageObj:0\nactive pageObj:1\n";
    EXPECT_EQ(
        Play("scene ses2backup\ntap hamOpen\nwait 1\ntap openInformationPanel\ntap prev\n"
             "frames 1\n" +
             pages + "tap next\ntap next\nframes 1\n" + pages + "tap prev\nframes 1\n" + pages)
            .output,
        "pageObj:0: true\npageObj:1: false\npageObj:0: false\npageObj:1: true\n"
        "pageObj:0: true\npageObj:1: false\n");
}

}  // namespace
}  // namespace game
