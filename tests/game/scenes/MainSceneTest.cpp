/*
 * Plays the home scene through text scripts and checks that six cabinets each open their own scene
 * from a touch, and that both service buttons are up again after leaving and coming back. SetUp
 * seeds the save before either test calls Launch. Run then returns what a script printed as one
 * string, which is compared whole.
 */
#include <sstream>
#include <string>

#include "engine/core/SceneManager.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

const std::string kOpenSettings = "tap OpenMenu:settings\nwait 0.6\n";
// The answers come back in the order asked, so kButtonsUp must list the same names in the same
// order.
const std::string kButtons = "active OnShowLeaderBoard\nactive ShowAchievementsUI\n";
const std::string kButtonsUp = "OnShowLeaderBoard: true\nShowAchievementsUI: true\n";

// The main scene with every cabinet bought and cooled down; the local platform signs the
// player in 5 s after it loads.
class MainSceneTest : public testing::LiveSession {
  protected:
    void SetUp() override {
        LiveSession::SetUp();
        SeedSave([](Season3Save& save) {
            save.displayedWelcome = true;
            for (const char* item : {"GlimboJack", "GlimboRoulette", "GlimboWheel", "GlimboWhack",
                                     "GlimboKatana", "GlimboBoom"}) {
                ShoppingItemSaveData& cabinet = testing::Item(save, item);
                cabinet.ItemLevel = 2;
                cabinet.Unlocked = true;
                cabinet.ACTimer = -1;
            }
        });
    }

    // A tap where a player would put a finger: the middle of the object as drawn.
    void TapMiddleOf(const std::string& name) {
        // The answer begins with the name and one more character; substr drops both, and the
        // stream skips blanks before each number.
        std::istringstream where(Run("where " + name + "\n").substr(name.size() + 1));
        float x = 0, y = 0, width = 0, height = 0;
        where >> x >> y >> width >> height;
        // Fractions are cut: x 100 with width 51 gives 125.5, which becomes 125.
        const std::string middle =
            std::to_string(int(x + width / 2)) + " " + std::to_string(int(y + height / 2));
        Run("swipe " + middle + " " + middle + "\n");
    }
};

TEST_F(MainSceneTest, EveryStandingCabinetOpensFromItsMiddleWithTheButtonsUp) {
    const char* const cabinets[][2] = {
        {"GlimboJack", "glimbojack"},     {"GlimboRoulette", "glimboroulette"},
        {"GlimboWheel", "glimbowheel"},   {"GlimboWhack", "glimbowhack"},
        {"GlimboKatana", "glimbokatana"}, {"GlimboBoom", "glimboboom"},
    };
    Launch();
    Run("wait 5.5\n");
    for (const auto& [item, scene] : cabinets) {
        SCOPED_TRACE(item);
        // Checked before each tap, so from the second pass on it also covers the return from the
        // previous mini-game.
        ASSERT_EQ(Run(kButtons), kButtonsUp);
        TapMiddleOf(std::string(item) + "_ACcabinet");
        Run("wait 3\n");
        EXPECT_EQ(engine::SceneManager::ActiveScene(), scene);
        // Back home, where the cabinets entered so far cool down and the rest still stand.
        Run("scene SES3\nwait 0.5\n");
    }
}

TEST_F(MainSceneTest, BothServiceButtonsAreUpAllTheVisitAfterAMiniGameOrANewLanguage) {
    struct Case {
        const char* what;
        std::string leave;
    };
    const Case cases[] = {
        {"back from a mini-game", "tap LoadGame:glimbojack\nwait 3\ntap Leave\n"},
        {"after a change of language", kOpenSettings + "tap Setlanguage:NL\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case launches afresh, so its sign-in delay starts from zero again.
        script_.reset();
        app_.reset();
        Launch();
        Run("wait 5.5\n" + c.leave + "wait 6\n");
        ASSERT_EQ(engine::SceneManager::ActiveScene(), "SES3");
        EXPECT_EQ(Run("wait 0.5\n" + kButtons), kButtonsUp) << "signed in from the start";
        // The two readings fall about 6.5 s and 18.5 s after the leaving steps end.
        EXPECT_EQ(Run("wait 12\n" + kButtons), kButtonsUp) << "and after the re-check";
    }
}

}  // namespace
}  // namespace game
