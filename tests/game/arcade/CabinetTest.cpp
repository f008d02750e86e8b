/*
 * Plays the arcade cabinets from a seeded save through the scene and back to the save. A test
 * writes its save before Launch, drives the game with script lines, then checks the cabinet
 * object, the printed text or the record on disk. Timers and waits are chosen to fall clearly on
 * one side of a cool-down. The last test needs no session and checks the formatting of the time
 * left alone.
 */
#include <limits>

#include "engine/driver/PlayScript.h"
#include "game/arcade/CoolingSign.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// The blackjack cabinet: level 2 cools down for 650 / 2 = 325 s of main-scene time.
class CabinetTest : public testing::LiveSession {
  protected:
    // A timer of -1 means no cool-down is running, and a positive one is the seconds left. Level 1
    // stands for a cabinet not yet bought.
    void SeedJack(int level, float timer, std::int64_t glimbos = 0) {
        SeedSave([&](Season3Save& save) {
            save.glimbos = glimbos;
            save.displayedWelcome = true;
            auto& jack = testing::Item(save, "GlimboJack");
            jack.ItemLevel = level;
            jack.Unlocked = level > 1;
            jack.ACTime = level > 1 ? 650.0f / float(level) : 720;
            jack.ACTimer = timer;
            jack.ItemPrice = 4000;
        });
    }
    static bool Placed() {
        return engine::PlayScript::Find("GlimboJack_ACcabinet", true) != nullptr;
    }
    // Reads the file again on each call, so it shows what the game has saved and not what it holds
    // in memory.
    ShoppingItemSaveData Jack() {
        Season3Save save = ReadSave();
        return testing::Item(save, "GlimboJack");
    }
};

TEST_F(CabinetTest, AFirstPurchasePlacesTheCabinetAtOnce) {
    SeedJack(1, -1, 4000);
    Launch();
    Run("wait 0.5\ntap OpenMenu:shop\nwait 1\n");
    EXPECT_FALSE(Placed());
    Run("tap BuyItem:GlimboJack\nframes 2\n");
    EXPECT_TRUE(Placed());
    // The price of 4000 takes the whole balance.
    EXPECT_EQ(Run("var glimboReader\n"), "glimboReader: 0\n");
    EXPECT_TRUE(Jack().Unlocked);
    EXPECT_FLOAT_EQ(Jack().ACTime, 325);
}

TEST_F(CabinetTest, EnteringStartsACoolDownThatCountsOnlyInTheMainScene) {
    SeedJack(2, -1);
    Launch();
    Run("wait 0.5\n");
    ASSERT_TRUE(Placed());
    Run("tap LoadGame:glimbojack\nwait 6\n");
    EXPECT_EQ(Run("var loadedGame\nactive BTN_PlaceBet:true\n"),
              "loadedGame: true\nBTN_PlaceBet:true: true\n");
    // A long stay in the mini-game does not count toward the cool-down.
    Run("wait 400\nscene HomeLoader\nwait 3\n");
    EXPECT_FALSE(Placed());
    // At most 3 + 300 = 303 of the 325 s have passed here; the 30 s after that bring the total
    // past 325. Had the 400 s in the mini-game counted, the cabinet would already be back.
    Run("wait 300\n");
    EXPECT_FALSE(Placed());
    Run("wait 30\n");
    EXPECT_TRUE(Placed());
}

TEST_F(CabinetTest, AnUpgradeDuringACoolDownCutsIt) {
    SeedJack(2, 300, 10000);
    Launch();
    Run("wait 0.5\n");
    EXPECT_FALSE(Placed());
    Run("tap OpenMenu:shop\nwait 1\ntap BuyItem:GlimboJack\nframes 2\n");
    // Two frames are far less than the 300 s that were left, so the purchase itself brought the
    // cabinet back.
    EXPECT_TRUE(Placed());
    EXPECT_EQ(Jack().ItemLevel, 3);
}

TEST_F(CabinetTest, AVisitThatChangesNothingKeepsTheBalance) {
    SeedJack(2, -1, 500);
    Launch();
    Run("wait 0.5\ntap glimbo 3\ntap LoadGame:glimbojack\nwait 6\nscene HomeLoader\nwait 3\n");
    // 500 from the save plus three taps of one each; both the label and the variable must survive
    // the two scene changes.
    EXPECT_EQ(Run("print glimbosText\nvar glimboReader\n"),
              "glimbosText: 503\nglimboReader: 503\n");
}

TEST_F(CabinetTest, TheWheelAndWhackCabinetsOpenTheirGames) {
    struct Case {
        const char* item;
        std::string play;
    };
    const Case cases[] = {
        {"GlimboWheel", "tap LoadGame:glimbowheel\nwait 6\nactive TurnWheel\n"},
        {"GlimboWhack", "tap LoadGame:glimbowhack\nwait 6\nactive playerScoreLabel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SeedSave([&c](Season3Save& save) {
            save.displayedWelcome = true;
            testing::Item(save, c.item).Unlocked = true;
        });
        Launch();
        EXPECT_TRUE(Run("wait 0.5\n" + c.play).ends_with(": true\n"));
        // Closes this session before the next pass seeds a new save and launches again.
        TearDown();
    }
}

TEST_F(CabinetTest, ACoolingCabinetLeavesASignCountingDownUntilItIsBack) {
    // After the first 0.5 s, 89.7 s are left, shown rounded up as 1:30. Another 60 s leave 29.7 s,
    // shown as 0:30, and the last 30 s run the timer out.
    SeedJack(2, 90.2f);
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive sign\nprint backIn\nprint timeText\n"),
              "sign: true\nbackIn: Back in\ntimeText: 1:30\n");
    EXPECT_FALSE(Placed());
    EXPECT_EQ(Run("wait 60\nprint timeText\n"), "timeText: 0:30\n");
    Run("wait 30\n");
    EXPECT_TRUE(Placed());
    EXPECT_EQ(Run("active sign\n"), "sign: false\n");
}

TEST_F(CabinetTest, OnlyABoughtCabinetLeavesASign) {
    SeedJack(1, 300);
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive sign\n"), "sign: false\n");
}

TEST(CoolingSignTest, TheTimeLeftIsRoundedUpToWholeSecondsAndBounded) {
    // Rounding comes before the split into minutes, so 59.5 becomes 1:00 and not 0:60. Infinity
    // stops at 1440 minutes, which is one day, while negative and NaN times show as zero.
    const std::pair<float, const char*> cases[] = {
        {0.2f, "0:01"},
        {9, "0:09"},
        {59.5f, "1:00"},
        {61, "1:01"},
        {325, "5:25"},
        {650, "10:50"},
        {-3, "0:00"},
        {std::numeric_limits<float>::infinity(), "1440:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0:00"},
    };
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(CoolingSign::TimeLeft(seconds), shown) << seconds << " s";
    }
}

}  // namespace
}  // namespace game
