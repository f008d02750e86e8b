#include "engine/core/LogCapture.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class FamilyNoticeTest : public testing::LiveSession {};

TEST_F(FamilyNoticeTest, TheInfoButtonOpensTheNoticeAndCloseHidesIt) {
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive warning\n"), "warning: false\n");
    EXPECT_EQ(Run("tap ClickAds\nframes 1\ntap ClickAds\nframes 1\nactive warning\n"),
              "warning: true\n");
    EXPECT_EQ(Run("tap Close\nframes 1\nactive warning\n"), "warning: false\n");
}

class AnalyticsTest : public testing::LiveSession {};

TEST_F(AnalyticsTest, StartsOncePerRunHoweverOftenTheSceneLoads) {
    engine::LogCapture log;
    Launch();
    Run("wait 0.5\nscene SES3\nwait 0.5\nscene SES3\nwait 0.5\n");
    int started = 0;
    for (const auto& line : log.Lines()) {
        started += line.text.find("Analytics: local provider started") != std::string::npos;
    }
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace game
