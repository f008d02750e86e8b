/*
 * Checks how a player's achievements and scores survive between runs in one JSON file. A profile
 * is built on a path, loaded, changed and dropped, and a second one on the same path shows what
 * reached the disk. The damage tests put bad text in the file first, then look at what Load
 * reports, which records remain and whether a backup took the file's place.
 */
#include <filesystem>
#include <fstream>

#include "services/LocalProfile.h"
#include "tests/engine/core/FileFolderTest.h"

namespace services {
namespace {

class LocalProfileTest : public engine::testing::FileFolderTest {
  protected:
    std::filesystem::path File() const { return folder_ / "gameservices.json"; }
};

const ServiceEntry kMillionaire{"achievement_glimbo_millionaire", "gsa_mil"};
const ServiceEntry kSeason3{"leaderboard_most_clicked_glimbos_season_3", "gsl_s3"};

TEST_F(LocalProfileTest, KeepsTheFirstUnlockAndTheBestScoreAcrossRuns) {
    {
        // The inner block ends this profile before the next one loads, so the values checked below
        // must come from the file.
        LocalProfile profile(File());
        profile.Load();
        EXPECT_TRUE(profile.Complete(kMillionaire, "2026-01-02T03:04:05+00:00"));
        // A repeated unlock returns false and keeps the first time, even though the second call
        // brings a later one.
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
    // The time belongs to the best score, not the last: 200 on 3 January replaces `last` but
    // leaves 500 and its 2 January in place.
    EXPECT_EQ(board->at, "2026-01-02T00:00:00+00:00");
}

TEST_F(LocalProfileTest, ABadFileIsMovedAsideAndBadEntriesAreSkipped) {
    struct Case {
        const char* what;
        const char* text;
        bool movedAside;  // and the player told that it starts afresh
    };
    // Only text that does not parse counts as damage. Valid JSON of the wrong shape or types loads
    // as if the bad parts were absent, and the file stays where it is.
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
        // Files left by the case before, such as a moved-aside copy, would upset the checks on
        // this one.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(File()) << c.text;
        LocalProfile profile(File());
        EXPECT_EQ(profile.Load(),
                  c.movedAside ? LocalProfile::Damage::Lost : LocalProfile::Damage::None);
        const AchievementRecord* achievement = profile.Achievement("gsa_mil");
        // A bad entry may be missing or present but not completed; both are accepted here.
        EXPECT_TRUE(!achievement || !achievement->completed);
        const LeaderboardRecord* board = profile.Leaderboard("gsl_s3");
        EXPECT_TRUE(!board || board->best == 0);
        EXPECT_EQ(std::filesystem::exists(folder_ / "gameservices.json.unreadable-1"),
                  c.movedAside);
        EXPECT_TRUE(profile.Complete(kMillionaire, "2026-01-02T00:00:00+00:00"));
        EXPECT_TRUE(std::filesystem::exists(File())) << "a fresh file replaces it";
    }
}

// The newest backup is the file as last written; the older ones hold it as a run found it.
TEST_F(LocalProfileTest, AnUnreadableFileGivesWayToItsNewestReadableBackup) {
    struct Case {
        const char* what;
        bool newestBad;
        LocalProfile::Damage damage;
        std::int64_t best;
    };
    // Run 0 submits 100 and run 1 submits 101. The newest backup therefore gives 101, and with
    // that one spoiled too, the next gives 100.
    const Case cases[] = {
        {"the newest, as last written", false, LocalProfile::Damage::Restored, 101},
        {"the newest bad too: the next", true, LocalProfile::Damage::Restored, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (int run = 0; run < 2; ++run) {  // the second run's first write backs up the first's
            LocalProfile profile(File());
            profile.Load();
            profile.Complete(kMillionaire, "2026-01-02T00:00:00+00:00");
            profile.Submit(kSeason3, 100 + run, "2026-01-02T00:00:00+00:00");
        }
        std::ofstream(File()) << "garbage";
        // Spoils only the newest backup, so Load has to go on to an older one.
        if (c.newestBad) {
            std::ofstream(folder_ / "gameservices.json.1") << "garbage";
        }
        LocalProfile profile(File());
        EXPECT_EQ(profile.Load(), c.damage);
        ASSERT_NE(profile.Achievement("gsa_mil"), nullptr);
        EXPECT_TRUE(profile.Achievement("gsa_mil")->completed);
        ASSERT_NE(profile.Leaderboard("gsl_s3"), nullptr);
        EXPECT_EQ(profile.Leaderboard("gsl_s3")->best, c.best);
    }
}

}  // namespace
}  // namespace services
