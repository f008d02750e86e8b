#include "tests/game/GameSession.h"

namespace game {
namespace {

class LeavingSavesTest : public testing::GameSession {};

// 50 taps take under two seconds, well inside the save loop's 5.5: only leaving saves them.
TEST_F(LeavingSavesTest, TheEndOfASessionSavesWhatThePlayerHasInAnyScene) {
    struct Case {
        const char* scene;
        std::string after;
    };
    const Case cases[] = {
        {"the main scene", ""},
        {"a mini-game", "scene glimbojack\nwait 1\n"},
        {"a loading scene", "scene HomeLoader\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SeedSave([](Season3Save& save) { save.glimbos = 1000; });
        Play("wait 0.5\ntap glimbo 50\n" + c.after);
        EXPECT_EQ(ReadSave().glimbos, 1050);
    }
}

TEST_F(LeavingSavesTest, AScriptStoppedByABadLineStillSaves) {
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    options.date = engine::testing::kPinnedDate;
    auto result = engine::RunScript("wait 0.5\ntap glimbo 50\ndance\n", options, GlimboGame());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ReadSave().glimbos, 50);
}

}  // namespace
}  // namespace game
