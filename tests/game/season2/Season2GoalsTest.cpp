#include <string>

#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

class Season2GoalsTest : public testing::Season2Session {};

// A goal's label makes way for a star when the balance first reaches it, the third goal
// clears the clouds, and goals reached stay reached on the next visit of the run.
TEST_F(Season2GoalsTest, GoalsReachedShowStarsForTheRun) {
    SeedSeason2([](Season2Save& save) { save.glimbos = 99'999; });
    EXPECT_EQ(PlayRun("scene ses2backup\nframes 2\ntapall xgam\nprint labels:2\nactive clouds\n"
                      "tap ClickGlimbo\nframes 1\ntapall xgam\nprint labels:2\nprint labels:3\n"
                      "active clouds\nscene SES3\nscene ses2backup\nframes 2\ntapall xgam\n"
                      "active clouds\n"),
              "xgam: 2\nlabels:2: 100K\nclouds: true\nxgam: 3\nlabels:2: \nlabels:3: 1M\n"
              "clouds: false\nxgam: 3\nclouds: false\n");
}

}  // namespace
}  // namespace game
