#include "engine/core/World.h"
#include "tests/game/LiveSession.h"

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
    auto result = engine::RunScript("wait 0.5\ntap glimbo 50\ndance\n", Options(), GlimboGame());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ReadSave().glimbos, 50);
}

class BackgroundSavesTest : public testing::LiveSession {};

// The phone going to the background may be the last the game hears before it is killed.
TEST_F(BackgroundSavesTest, GoingToTheBackgroundSavesAndPlayGoesOnAfter) {
    Launch();
    Run("wait 0.5\ntap glimbo 50\n");
    engine::World::Get().BroadcastPause(true);
    EXPECT_EQ(ReadSave().glimbos, 50);
    engine::World::Get().BroadcastPause(false);
    EXPECT_EQ(Run("tap glimbo\nvar glimboReader\n"), "glimboReader: 51\n");
}

}  // namespace
}  // namespace game
