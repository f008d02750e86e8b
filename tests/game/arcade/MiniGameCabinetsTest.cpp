#include <string>

#include "tests/game/LiveSession.h"

namespace game {
namespace {

// A bought cabinet that has cooled down stands in the main scene and opens its game.
class MiniGameCabinetsTest : public testing::LiveSession {};

TEST_F(MiniGameCabinetsTest, EachCabinetOpensItsOwnGame) {
    struct Case {
        const char* item;
        const char* scene;
        const char* inGame;  // an object only that game has
    };
    const Case cases[] = {
        {"GlimboBoom", "glimboboom", "PlayerTap"},
        {"GlimboKatana", "glimbokatana", "SpawnPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        script_.reset();
        app_.reset();
        SeedSave([&c](Season3Save& save) {
            save.displayedWelcome = true;
            ShoppingItemSaveData& cabinet = testing::Item(save, c.item);
            cabinet.ItemLevel = 2;
            cabinet.Unlocked = true;
            cabinet.ACTimer = -1;
        });
        Launch();
        Run(std::string("wait 0.5\ntap LoadGame:") + c.scene + "\nwait 6\n");
        EXPECT_EQ(Run(std::string("active ") + c.inGame + "\n"),
                  std::string(c.inGame) + ": true\n");
    }
}

}  // namespace
}  // namespace game
