/*
 * Plays whole runs through driver scripts and compares everything they print with one expected
 * string, covering the page shown on entering the season-2 main scene, the festive look of the
 * side scenes and the download rewards. Each PlayRun goes from launch to leaving, so progress seen
 * in a later run of the same test has come through the save. Settings and seeded saves have to be
 * in place before the run that reads them.
 */
#include <string>

#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

// Needs the main scene loaded first, so scripts append it after their scene command; the wait
// gives the side menu time to come out before its button is tapped.
const std::string kOpenInformation = "tap hamOpen\nwait 1\ntap openInformationPanel\n";

class Season2GiftsTest : public testing::Season2Session {};

// The news page answers only 6.5 s after the scene starts, and shows once a run.
TEST_F(Season2GiftsTest, TheNewsPageCanBeAnsweredOnlyAfterSixAndAHalfSeconds) {
    // The first tap comes about 6.3 s in and leaves the panel up; 0.2 s more passes the 6.5 s
    // mark, so the same tap then closes it.
    EXPECT_EQ(
        PlayRun("scene ses2backup\nframes 1\nprint title\nprint claimButtontext\nactive gift\n"
                "active msgs:0\nwait 6.3\ntap ClaimReward\nactive panel\nwait 0.2\n"
                "tap ClaimReward\nactive panel\nscene SES3\nscene ses2backup\nframes 1\n"
                "active panel\n"),
        "title: glimbo news\nclaimButtontext: OK\ngift: false\nmsgs:0: true\n"
        "panel: true\npanel: false\npanel: false\n");
    EXPECT_EQ(PlayRun("scene ses2backup\nframes 1\nactive panel\nvar s2:read\n"),
              "panel: true\ns2:read: true\n")
        << "a new run shows the news again";
}

// While the gift opens its button is empty and does nothing; "AWESOME!" then turns the
// season-2 scenes festive, for good.
TEST_F(Season2GiftsTest, TheOpenedGiftTurnsChristmasOn) {
    Configure(R"({"christmasOfferOver": false})");
    // The tap one second into the opening changes nothing. About 2.1 s after the claim the reward
    // is still unclaimed, and by about 3 s it is claimed with the index at 1; only the last tap
    // makes it 2.
    EXPECT_EQ(
        PlayRun("scene ses2backup\nframes 1\nprint title\nprint claimButtontext\nactive gift\n"
                "active msgs:0\nwait 6.6\ntap ClaimReward\nprint claimButtontext\nwait 1\n"
                "tap ClaimReward\nwait 1.1\nvar s2:xmasrewardClaimed\nwait 0.9\n"
                "print claimButtontext\nvar s2:xmasrewardClaimed\nvar s2:xmasindex\n"
                "tap ClaimReward\nactive panel\nvar s2:xmasindex\n"),
        "title: Happy holidays!\nclaimButtontext: CLAIM\ngift: true\nmsgs:0: false\n"
        "claimButtontext: \ns2:xmasrewardClaimed: false\nclaimButtontext: AWESOME!\n"
        "s2:xmasrewardClaimed: true\ns2:xmasindex: 1\npanel: false\ns2:xmasindex: 2\n");
    EXPECT_EQ(PlayRun("scene villageSE2\nframes 2\nactive snow\nactive garland\nvar s2:xmasindex\n"
                      "scene ses2backup\nframes 1\nactive panel\nprint title\n"),
              "snow: true\ngarland: true\ns2:xmasindex: 2\npanel: true\ntitle: glimbo news\n");
}

TEST_F(Season2GiftsTest, SideScenesStayPlainUntilChristmas) {
    for (const char* scene : {"villageSE2", "Factory", "Stocks", "spinwheel"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(
            PlayRun(std::string("scene ") + scene + "\nframes 2\nactive snow\nactive garland\n"),
            "snow: false\ngarland: false\n");
    }
}

// Each button opens its page on every press and pays once, for good; the screen goes with
// the information panel once it has shrunk away.
TEST_F(Season2GiftsTest, EachDownloadButtonPaysOncePerSave) {
    SeedSeason2([](Season2Save& save) { save.glimbos = 100; });
    const std::size_t opened = engine::Platform::OpenedUrls().size();
    // The balance reads 5100 (100 + 5000) before Close is tapped, so payment does not wait for it.
    // The second press brings no reward screen, hence the count of 0.
    EXPECT_EQ(
        PlayRun("scene ses2backup\nframes 1\nactive ClaimFreeGlimbos\n" + kOpenInformation +
                "active ClaimFreeGlimbos\ntap HasDownload:0\nframes 1\nactive downloadReward\n"
                "var s2:glimbos\ntap Close\ntap HasDownload:0\nframes 1\n"
                "tapall downloadReward\nvar s2:glimbos\ntap closeInformationPanel\nframes 1\n"
                "active ClaimFreeGlimbos\nwait 0.5\nactive ClaimFreeGlimbos\n"),
        "ClaimFreeGlimbos: false\nClaimFreeGlimbos: true\ndownloadReward: true\n"
        "s2:glimbos: 5100\ndownloadReward: 0\ns2:glimbos: 5100\nClaimFreeGlimbos: true\n"
        "ClaimFreeGlimbos: false\n");
    const std::vector<std::string>& urls = engine::Platform::OpenedUrls();
    // Stops the test here on a wrong count, since the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(urls.size(), opened + 2);
    EXPECT_EQ(urls[opened], engine::Settings::GetString("otherGameUrl"));
    EXPECT_EQ(urls[opened + 1], urls[opened]);

    // The first button stays spent after a restart, while the second has its own claim: 5100 +
    // 5000 = 10100.
    EXPECT_EQ(PlayRun("scene ses2backup\n" + kOpenInformation +
                      "tap HasDownload:0\nframes 1\ntapall downloadReward\nvar s2:glimbos\n"
                      "tap HasDownload:1\nframes 1\ntapall downloadReward\nvar s2:glimbos\n"
                      "var s2:claimed2\n"),
              "downloadReward: 0\ns2:glimbos: 5100\ndownloadReward: 1\ns2:glimbos: 10100\n"
              "s2:claimed2: true\n");
    EXPECT_EQ(engine::Platform::OpenedUrls().back(), engine::Settings::GetString("moreGamesUrl"));
}

}  // namespace
}  // namespace game
