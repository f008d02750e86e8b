#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/LocalProfile.h"

namespace services {
namespace {

class LocalProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / "glimbo-tests" / "LocalProfileTest";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    std::filesystem::path File() const { return dir_ / "gameservices.json"; }

    std::filesystem::path dir_;
};

const ServiceEntry kMillionaire{"achievement_glimbo_millionaire", "gsa_mil"};
const ServiceEntry kSeason3{"leaderboard_most_clicked_glimbos_season_3", "gsl_s3"};

TEST_F(LocalProfileTest, KeepsTheFirstUnlockAndTheBestScoreAcrossRuns) {
    {
        LocalProfile profile(File());
        profile.Load();
        EXPECT_TRUE(profile.Complete(kMillionaire, "2026-01-02T03:04:05+00:00"));
        EXPECT_FALSE(profile.Complete(kMillionaire, "2026-02-02T00:00:00+00:00"));
        profile.Submit(kSeason3, 500, "2026-01-02T00:00:00+00:00");
        profile.Submit(kSeason3, 200, "2026-01-03T00:00:00+00:00");
    }
    LocalProfile again(File());
    again.Load();
    ASSERT_NE(again.Achievement("gsa_mil"), nullptr);
    EXPECT_EQ(again.Achievement("gsa_mil")->unlockedAt, "2026-01-02T03:04:05+00:00");
    const LeaderboardRecord* board = again.Leaderboard("gsl_s3");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->best, 500);
    EXPECT_EQ(board->last, 200);
    EXPECT_EQ(board->at, "2026-01-02T00:00:00+00:00");
}

TEST_F(LocalProfileTest, ABadFileIsMovedAsideAndBadEntriesAreSkipped) {
    struct Case {
        const char* what;
        const char* text;
        bool movedAside;
    };
    const Case cases[] = {
        {"not JSON", "{ \"achievements\": ", true},
        {"JSON of the wrong shape", "[1, 2, 3]", false},
        {"entries of the wrong types",
         R"({"achievements": {"gsa_mil": {"completed": "yes"}, "x": 3},
             "leaderboards": {"gsl_s3": {"best": "lots"}}})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(File()) << c.text;
        LocalProfile profile(File());
        profile.Load();
        const AchievementRecord* achievement = profile.Achievement("gsa_mil");
        EXPECT_TRUE(!achievement || !achievement->completed);
        const LeaderboardRecord* board = profile.Leaderboard("gsl_s3");
        EXPECT_TRUE(!board || board->best == 0);
        EXPECT_EQ(std::filesystem::exists(dir_ / "gameservices.json.unreadable-1"), c.movedAside);
        EXPECT_TRUE(profile.Complete(kMillionaire, "2026-01-02T00:00:00+00:00"));
        EXPECT_TRUE(std::filesystem::exists(File())) << "a fresh file replaces it";
    }
}

}  // namespace
}  // namespace services
