/*
 * Presses the menu buttons in different orders and compares which of the three menus are open at
 * the end. Every case runs its script, then the same three queries, whose output must equal the
 * text built for the expected state.
 */
#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class MenuManagerTest : public testing::GameSession {};

// Open builds its lines in this order, so a change here needs the same change there.
const std::string kWhatIsOpen = "active shopMenu\nactive settingsMenu\nactive inventoryMenu\n";

std::string Open(bool shop, bool settings, bool inventory) {
    auto flag = [](bool on) { return on ? "true\n" : "false\n"; };
    return std::string("shopMenu: ") + flag(shop) + "settingsMenu: " + flag(settings) +
           "inventoryMenu: " + flag(inventory);
}

// A slide takes half a second; "wait 0.6" lets it end.
TEST_F(MenuManagerTest, MenuButtonsToggleTheirMenusAndIgnoreRequestsDuringASlide) {
    struct Case {
        const char* what;
        std::string script;
        std::string open;
    };
    // Settings can stay open beside the shop or the inventory, while opening the shop sends the
    // inventory away. The three cases during a slide send both requests without a wait between
    // them: the first wins and the second is dropped, not queued, since the shop is open alone 0.6
    // s later.
    const Case cases[] = {
        {"shop pressed once", "tap OpenMenu:shop\nwait 0.6\n", Open(true, false, false)},
        {"shop pressed twice", "tap OpenMenu:shop\nwait 0.6\ntap OpenMenu:shop\nwait 0.6\n",
         Open(false, false, false)},
        {"inventory twice while settings is open",
         "tap OpenMenu:settings\nwait 0.6\ntap OpenMenu:inventory\nwait 0.6\n"
         "tap OpenMenu:inventory\nwait 0.6\n",
         Open(false, true, false)},
        {"shop while settings is open keeps both",
         "tap OpenMenu:settings\nwait 0.6\ntap OpenMenu:shop\nwait 0.6\n", Open(true, true, false)},
        {"shop while the inventory is open slides the inventory away",
         "tap OpenMenu:inventory\nwait 0.6\ntap OpenMenu:shop\nwait 0.6\n",
         Open(true, false, false)},
        {"a second press during the opening slide",
         "tap OpenMenu:shop\ntap OpenMenu:shop\nwait 0.6\n", Open(true, false, false)},
        {"a close during the opening slide", "tap OpenMenu:shop\ntap CloseMenu:shop\nwait 0.6\n",
         Open(true, false, false)},
        {"another menu during the opening slide",
         "tap OpenMenu:shop\ntap OpenMenu:settings\nwait 0.6\n", Open(true, false, false)},
        {"the close button", "tap OpenMenu:settings\nwait 0.6\ntap CloseMenu:settings\nwait 0.6\n",
         Open(false, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Play("wait 0.2\n" + c.script + kWhatIsOpen).output, c.open);
    }
}

}  // namespace
}  // namespace game
