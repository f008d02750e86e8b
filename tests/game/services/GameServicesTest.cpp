#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/LogCapture.h"
#include "game/save/Season2SaveNrbf.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// The local platform signs in 5 s into the main scene and answers a frame after each
// request; the save loop sends the score 0.1 s into the scene and every 5.5 s after.
class GameServicesTest : public testing::GameSession {
  protected:
    void Seed(const engine::BigInteger& glimbos, int autoTapperLevel = 1) {
        SeedSave([&](Season3Save& save) {
            save.displayedWelcome = true;
            save.glimbos = glimbos;
            testing::Item(save, "AutoTapper").ItemLevel = autoTapperLevel;
        });
    }

    nlohmann::json Profile() const {
        std::ifstream file(dataDir_ / "gameservices.json");
        return file ? nlohmann::json::parse(file) : nlohmann::json::object();
    }
};

const std::string kSignedIn = "date 2026-03-14\nwait 5.3\n";
const std::string kSettings = "tap OpenMenu:settings\nwait 0.6\n";
const std::string kMillionaire = "Achievement gsa_7Kq2mil";

TEST_F(GameServicesTest, TheMillionaireCheckRunsFromExactlyAMillionByTapAndByAutoTapper) {
    struct Case {
        const char* what;
        int balance;
        int autoTapperLevel;
        std::string play;
        bool asked;
    };
    const Case cases[] = {
        {"a tap to 999,999", 999998, 1, "wait 0.3\ntap glimbo\nwait 0.1\n", false},
        {"a tap to 1,000,000", 999999, 1, "wait 0.3\ntap glimbo\nwait 0.1\n", true},
        // Level 2 taps every 0.5 s from about 0.1 s in: one tap by 0.8 s.
        {"the auto-tapper to 999,999", 999998, 2, "wait 0.8\n", false},
        {"the auto-tapper to 1,000,000", 999999, 2, "wait 0.8\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seed(c.balance, c.autoTapperLevel);
        engine::LogCapture log;
        Play(c.play);
        EXPECT_EQ(log.Contains(kMillionaire), c.asked);
        if (c.asked) {
            EXPECT_TRUE(log.Contains(kMillionaire + " not found.")) << "not signed in yet";
        }
        EXPECT_FALSE(log.Contains("local platform: progress"));
    }
}

TEST_F(GameServicesTest, CheckThenUnlockSendsOnlyWhatIsNotYetCompleted) {
    Seed(999999);
    engine::LogCapture log;
    Play(kSignedIn + "tap glimbo\nwait 0.1\ntap glimbo\nwait 0.1\n");
    EXPECT_EQ(log.Count(kMillionaire + " is not unlocked. Unlocking now..."), 1);
    EXPECT_EQ(log.Count(kMillionaire + " is already unlocked."), 1);
    EXPECT_EQ(log.Count("local platform: progress 100 for gsa_7Kq2mil"), 1);
    nlohmann::json entry = Profile()["achievements"]["gsa_7Kq2mil"];
    EXPECT_EQ(entry["name"], "achievement_glimbo_millionaire");
    EXPECT_EQ(entry["completed"], true);
    EXPECT_EQ(entry["unlockedAt"].get<std::string>().substr(0, 11), "2026-03-14T");
}

TEST_F(GameServicesTest, TheSaveLoopSendsTheScoreOnlyOnceSignedInAndKeepsGoingPast64Bits) {
    struct Case {
        const char* what;
        engine::BigInteger balance;
        std::string sent;
    };
    const Case cases[] = {
        {"an ordinary balance", 1234, "1234"},
        {"a balance beyond 64 bits", engine::BigInteger(1) << 70, "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seed(c.balance);
        std::filesystem::remove(dataDir_ / "gameservices.json");
        engine::LogCapture log;
        auto result = Play("wait 5\nvar x423ewedw\nwait 0.7\nvar x423ewedw\nwait 5.5\n");
        EXPECT_EQ(result.output, "x423ewedw: 0\nx423ewedw: " + c.balance.str() + "\n");
        EXPECT_TRUE(log.Contains("not signed in")) << "the first loop, before sign-in";
        EXPECT_EQ(log.Count("local platform: score " + c.sent + " for gsl_7Kq2s3"), 2);
        EXPECT_EQ(log.Count("user score updated"), 2) << "the loop goes on";
        EXPECT_EQ(Profile()["leaderboards"]["gsl_7Kq2s3"]["best"].dump(), c.sent);
        EXPECT_EQ(ReadSave().x423ewedw, c.balance);
    }
}

TEST_F(GameServicesTest, TheSignInButtonOfASignedInPlayerOnlySaysSo) {
    Seed(0);
    engine::LogCapture log;
    auto result = Play("wait 0.3\nactive OnShowLeaderBoard\nactive ShowAchievementsUI\n" +
                       kSignedIn + "active OnShowLeaderBoard\nactive ShowAchievementsUI\n" +
                       kSettings + "tap SignIn\nwait 0.1\nprint notificationMSG\n");
    EXPECT_EQ(result.output,
              "OnShowLeaderBoard: false\nShowAchievementsUI: false\n"
              "OnShowLeaderBoard: true\nShowAchievementsUI: true\n"
              "notificationMSG: Already logged in\n");
    EXPECT_EQ(log.Count("Login Sucess"), 1) << "the press does not reach the platform";
}

TEST_F(GameServicesTest, WithoutAPlatformThePlayerIsToldOnceUntilTheyAskToSignIn) {
    Configure(R"({"gameServicesProvider": "none"})");
    Seed(0);
    engine::LogCapture log;
    // The automatic attempt fails, then the interactive one; the re-check at 10.1 s fails
    // quietly behind another message; the sign-in button is told again.
    auto result = Play(kSignedIn + "print notificationMSG\nwait 2.7\n" + kSettings +
                       "tap MusicToggle\nwait 5\nprint notificationMSG\nactive OnShowLeaderBoard\n"
                       "tap SignIn\nwait 0.6\nprint notificationMSG\n");
    EXPECT_EQ(result.output,
              "notificationMSG: Sign-in failed. Try again later.\n"
              "notificationMSG: Music off\n"
              "OnShowLeaderBoard: false\n"
              "notificationMSG: Sign-in failed. Try again later.\n");
    EXPECT_EQ(log.Count("Login failed"), 3);
    EXPECT_FALSE(log.Contains("user score updated"));
    // The save loop's skipped score is said once, and not to a player's terminal.
    EXPECT_EQ(log.Count("not signed in"), 1);
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.text.find("not signed in") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Info);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "gameservices.json"));
}

// Until the player has glimbos or prestige in season 2, its entries come after season 3's.
TEST_F(GameServicesTest, EntriesOfASeasonNeverPlayedComeLastAndSeasonOneBoardsNotAtAll) {
    auto height = [](const std::string& printed, const std::string& name) {
        const std::size_t at = printed.find(name + ": ");
        std::istringstream where(printed.substr(at + name.size() + 2));
        float x = 0, y = 0;
        where >> x >> y;
        return y;
    };
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "season 2 played" : "season 2 never played");
        Seed(0);
        if (played) {
            Season2Save season2 = NewSeason2Save();
            season2.glimbos = 12;
            engine::AtomicFile::Write(dataDir_ / "tappolo_standard_season2.dat",
                                      WriteSeason2(season2));
        }
        auto result = Play(kSignedIn +
                           "tap ShowAchievementsUI\nwait 0.1\n"
                           "where achievement_disco_time\nwhere achievement_glimbo_millionaire\n"
                           "tap CloseScreen:achievementsUI\ntap OnShowLeaderBoard\nwait 0.1\n"
                           "tapall leaderboard_most_clicked_glimbos_season_1\n"
                           "tapall leaderboard_prestige_season_1\n"
                           "tapall leaderboard_prestige_season_2\n");
        EXPECT_EQ(height(result.output, "achievement_disco_time") >
                      height(result.output, "achievement_glimbo_millionaire"),
                  played)
            << "higher up the sheet";
        EXPECT_NE(result.output.find("leaderboard_most_clicked_glimbos_season_1: 0\n"
                                     "leaderboard_prestige_season_1: 0\n"
                                     "leaderboard_prestige_season_2: 1\n"),
                  std::string::npos);
        std::filesystem::remove(dataDir_ / "tappolo_standard_season2.dat");
    }
}

TEST_F(GameServicesTest, TheScreensShowEachEntryLocalisedWithItsDate) {
    Seed(999999);
    auto result = Play(kSignedIn +
                       "tap glimbo\nwait 0.1\ntap ShowAchievementsUI\nwait 0.1\n"
                       "print name:achievement_glimbo_millionaire\n"
                       "print status:achievement_glimbo_millionaire\n"
                       "print status:achievement_mechanic\n"
                       "tap CloseScreen:achievementsUI\n"
                       "tap OnShowLeaderBoard\nwait 0.1\n"
                       "print description:leaderboard_most_clicked_glimbos_season_3\n"
                       "print status:leaderboard_most_clicked_glimbos_season_3\n"
                       "print description:leaderboard_prestige_season_2\n");
    EXPECT_EQ(result.output,
              "name:achievement_glimbo_millionaire: Glimbo millionaire\n"
              "status:achievement_glimbo_millionaire: Unlocked 2026-03-14\n"
              "status:achievement_mechanic: Locked\n"
              "description:leaderboard_most_clicked_glimbos_season_3: Best: 1M\n"
              "status:leaderboard_most_clicked_glimbos_season_3: 2026-03-14\n"
              "description:leaderboard_prestige_season_2: No score yet\n");
}

TEST_F(GameServicesTest, AnUnlockShowsAShortBannerWithTheAchievementsName) {
    Seed(999999);
    auto result = Play(kSignedIn +
                       "tap glimbo\nwait 0.1\nprint bannerTitle\nprint bannerName\n"
                       "tap glimbo\nwait 4\ntapall achievementBanner\n");
    EXPECT_EQ(result.output,
              "bannerTitle: Achievement unlocked\nbannerName: Glimbo millionaire\n"
              "achievementBanner: 0\n")
        << "gone a few seconds later, and not shown again for a completed one";
}

// The first run's unlock is all the player has; the file goes bad before the next run.
TEST_F(GameServicesTest, AProfileDamagedAfterItsFirstRunKeepsItsUnlocksAndThePlayerIsTold) {
    Seed(999999);
    Play(kSignedIn + "tap glimbo\nwait 0.1\n");
    ASSERT_EQ(Profile()["achievements"]["gsa_7Kq2mil"]["completed"], true);
    std::ofstream(dataDir_ / "gameservices.json") << "{ \"achievements\": ";
    auto result = Play("wait 0.2\nprint notificationMSG\n" + kSignedIn +
                       "tap ShowAchievementsUI\nwait 0.1\n"
                       "print status:achievement_glimbo_millionaire\n");
    EXPECT_EQ(result.output,
              "notificationMSG: Your achievements file could not be read. It is kept aside; your "
              "achievements come from its latest backup.\n"
              "status:achievement_glimbo_millionaire: Unlocked 2026-03-14\n");
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "gameservices.json.unreadable-1"));
}

class SignedInReloadTest : public testing::LiveSession {};

// The platform still knows the player after a mini-game, but the new main scene's component
// does not until its re-check signs in again.
TEST_F(SignedInReloadTest, ABackInTheMainSceneSendsNoScoreUntilTheReCheckSignsIn) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    Launch();
    engine::LogCapture log;
    const std::string score = "local platform: score 0 for gsl_7Kq2s3";
    Run("wait 5.8\n");
    EXPECT_EQ(log.Count(score), 1);
    Run("scene SES3\nwait 9.5\n");
    EXPECT_EQ(log.Count(score), 1) << "before the re-check, 10.1 s in";
    Run("wait 2\n");
    EXPECT_EQ(log.Count(score), 2) << "the loop at 11.1 s, once signed in again";
    EXPECT_EQ(log.Count("Login Sucess"), 2);
}

}  // namespace
}  // namespace game
