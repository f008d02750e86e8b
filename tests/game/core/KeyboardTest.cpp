/*
 * Drives the game by key presses and checks that they do what the pointer does: Space taps, Escape
 * closes what is open, and each mini-game has keys for its main action. The tests are tables of
 * script fragments, joined into one script for each session and judged by what it prints. Saves
 * are seeded before the sessions of each table so that one case does not start from the balance of
 * another.
 */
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
    // The first Escape comes with no menu open and must not upset the later ones. The next closes
    // the shop and leaves settings up, since settings was opened earlier; only the one after that
    // closes settings. The waits of 0.6 s let each slide end before the next request.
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

// Each panel or sheet opened, then Escape, then whether it is still up; with nothing open
// Escape changes nothing. (The news panel, which needs its service, is tried with it.)
TEST_F(KeyboardTest, EscapeClosesEveryPanelAndSheet) {
    struct Case {
        const char* what;
        std::string open;
        std::string panel;
    };
    // Put ahead of the taps on the two service panels, so that the player is signed in by the time
    // they are asked for.
    const std::string signedIn = "wait 5.5\n";
    const Case cases[] = {
        {"leaderboards", signedIn + "tap OnShowLeaderBoard\nwait 0.1\n", "leaderboardsUI"},
        {"achievements", signedIn + "tap ShowAchievementsUI\nwait 0.1\n", "achievementsUI"},
        {"the notice for grown-ups", "tap ClickAds\nwait 0.2\n", "warning"},
        {"the video, as a skip",
         "tap BTN_Display:freeglimbos\ntap BTN_Display:freeglimbos\nwait 1\n", "rewardedVideo"},
        {"the blackjack rules", "scene glimbojack\nwait 1\ntap ClickedBtn:rules\nwait 1\n",
         "rules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
        // The same count is printed before and after Escape: the 1 proves that the panel did open,
        // without which the 0 would mean nothing. The balance of 0 shows that neither the key nor
        // the skipped video paid out.
        EXPECT_EQ(Play("wait 0.3\n" + c.open + "tapall " + c.panel + "\nkey escape\nwait 0.6\n" +
                       "tapall " + c.panel + "\nvar glimboReader\n")
                      .output,
                  c.panel + ": 1\n" + c.panel + ": 0\nglimboReader: 0\n");
    }
    auto idle = Play("wait 0.3\nkey escape\nwait 0.6\nactive shopMenu\nactive glimbo\n");
    EXPECT_EQ(idle.output, "shopMenu: false\nglimbo: true\n");
}

// A mini-game's main action by its key plays exactly as the pointer would: a tap on its
// button, or for the blade a swipe across the glimbo.
TEST_F(KeyboardTest, EachMiniGamesMainActionHasAKeyThatPlaysAsThePointer) {
    struct Case {
        const char* what;
        std::string open;
        std::string pointer;
        std::string key;
        std::string look;
    };
    // Each look reads something the action changes: a balance, a position or a score. An action
    // that left its look unchanged would fail the last check of the loop.
    const std::string jack = "scene glimbojack\nwait 2\n";
    const std::string jackLook = "wait 1\nactive playButtons\nvar glimboReader\n";
    const std::string roulette = "scene glimboroulette\nwait 1\n";
    const std::string rouletteLook = "wait 1\nwhere playerBetcoin\n";
    // The roulette rows try numbers 0 and 11, at opposite corners, so a shifted or mirrored key
    // layout would not pass.
    const Case cases[] = {
        {"wheel", "scene glimbowheel\nwait 2\n", "tap TurnWheel", "space",
         "wait 0.5\nvar glimboReader\n"},
        {"tapping duel", "scene glimboboom\nwait 5\n", "tap PlayerTap", "space",
         "frames 2\nwhere PlayerTap\n"},
        {"blackjack all in", jack, "tap BTN_PlaceBet:true", "1", jackLook},
        {"blackjack half", jack, "tap BTN_PlaceBet:false", "2", jackLook},
        {"roulette, the top left number", roulette, "tap PlaceBetOnNumber:0", "q", rouletteLook},
        {"roulette, the bottom right number", roulette, "tap PlaceBetOnNumber:11", "v",
         rouletteLook},
        {"katana", "scene glimbokatana\nwait 8\n", "swipe 200 880 880 880", "space",
         "frames 2\nprint scoreText\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeds the same save on every call, so the sessions of a case differ only in the action.
        // Comparing their whole output needs equal scripts to play out alike, chance included.
        auto session = [&](const std::string& action) {
            SeedSave([](Season3Save& save) {
                save.glimbos = 5000;
                save.level = 20;  // long enough a slicing to be in it after the countdown
            });
            return Play("wait 0.3\n" + c.open + action + c.look).output;
        };
        // Three sessions for each case: by key, by pointer and with no action. The third is needed
        // because a key and a pointer that both did nothing would also agree.
        const std::string keyed = session("key " + c.key + "\n");
        EXPECT_EQ(keyed, session(c.pointer + "\n"));
        EXPECT_NE(keyed, session("")) << "the key did something";
    }
}

}  // namespace
}  // namespace game
