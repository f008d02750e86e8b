#include <string>

#include "game/state/RunState.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

class StocksAndCreditsTest : public testing::Season2Session {};

// The chart joins the balance sampled every five seconds of play to the balance now.
TEST_F(StocksAndCreditsTest, TheChartFollowsTheBalanceOverThePlay) {
    SeedSeason2([](Season2Save& save) { save.glimbos = 100; });
    Launch(1, Game());
    Run("frames 2\nwait 11\n");  // samples at the start, after 5 s and after 10 s
    state::run.season2.glimbos = 500;
    EXPECT_EQ(Run("scene Stocks\nframes 1\ntapall graphLine\nprint graphHigh\nprint graphLow\n"),
              "graphLine: 3\ngraphHigh: 500\ngraphLow: 100\n");
}

TEST_F(StocksAndCreditsTest, EachSideSceneLeadsBackToTheSeason2MainScene) {
    Launch(1, Game());
    for (const char* scene : {"villageSE2", "Factory", "Stocks", "credits"}) {
        SCOPED_TRACE(scene);
        Run(std::string("scene ") + scene +
            "\nframes 1\ntap opentreasuremap.backtogame\nwait 0.5\n");
        EXPECT_EQ(engine::SceneManager::ActiveScene(), kSeason2Main);
    }
}

}  // namespace
}  // namespace game
