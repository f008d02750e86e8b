#include "tests/game/GameSession.h"

namespace game {
namespace {

class KeyboardTest : public testing::GameSession {};

TEST_F(KeyboardTest, SpaceTapsTheGlimboUnlessAMenuCoversIt) {
    struct Case {
        const char* what;
        std::string script;
        std::string glimbos;
    };
    const Case cases[] = {
        {"three presses, three taps", "key space\nkey space\nkey space\n", "3"},
        {"other keys do nothing", "key a\nkey return\n", "0"},
        {"the shop covers the Glimbo", "tap OpenMenu:shop\nwait 0.6\nkey space\n", "0"},
        {"after the shop has gone again",
         "tap OpenMenu:shop\nwait 0.6\nkey escape\nwait 0.6\nkey space\n", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedSave([](Season3Save&) {});  // each case from a new save: leaving saved the last
        EXPECT_EQ(Play("wait 0.5\n" + c.script + "var glimboReader\n").output,
                  "glimboReader: " + c.glimbos + "\n");
    }
}

TEST_F(KeyboardTest, EscapeClosesTheMenuOpenedLastThenTheOther) {
    auto result = Play(
        "wait 0.5\n"
        "key escape\n"
        "tap OpenMenu:settings\nwait 0.6\n"
        "tap OpenMenu:shop\nwait 0.6\n"
        "key escape\nwait 0.6\n"
        "active shopMenu\nactive settingsMenu\n"
        "key escape\nwait 0.6\n"
        "active settingsMenu\n"
        "tap OpenMenu:inventory\nwait 0.6\n"
        "key escape\nwait 0.6\n"
        "active inventoryMenu\n");
    EXPECT_EQ(result.output,
              "shopMenu: false\nsettingsMenu: true\nsettingsMenu: false\ninventoryMenu: false\n");
}

}  // namespace
}  // namespace game
