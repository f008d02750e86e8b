/*
 * Plays the shop through scripted sessions. Each test seeds a save with one item and a balance,
 * then runs a script that opens the shop, taps and prints, and compares the whole printed text
 * with what is expected. Where a purchase must last, the test also reads the save back after the
 * session. Log lines stand in for effects that print nothing, such as a refusal or an achievement.
 */
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class ShopSessionTest : public testing::GameSession {
  protected:
    // Seeds a save with `balance` and one item at `level` and `price`, welcome already seen.
    void SeedItem(const std::string& item, int level, int price,
                  const engine::BigInteger& balance) {
        SeedSave([&](Season3Save& save) {
            save.glimbos = balance;
            save.displayedWelcome = true;
            auto& record = testing::Item(save, item);
            record.ItemLevel = level;
            record.ItemPrice = price;
        });
    }
};

// Ends in a newline so that a test can append its own commands directly.
const std::string kOpenShop = "wait 0.2\ntap OpenMenu:shop\nwait 0.6\n";

TEST_F(ShopSessionTest, APurchasePaysTheShownPriceOrRefuses) {
    struct Case {
        const char* what;
        int level, price, balance;
        int balanceAfter, levelAfter, priceAfter;
        const char* shown;
        const char* message;
        bool warned;
    };
    // The second row traces a step: level 5 pays 2300, so 5000 - 2300 = 2700, shown as 2.7K, and
    // the next price is 2300 + 2500 = 4800.
    const Case cases[] = {
        {"exactly the price leaves nothing", 1, 300, 300, 0, 2, 800, "0", "", false},
        {"level 5 to 6 pays the small-step price", 5, 2300, 5000, 2700, 6, 4800, "2.7K", "", false},
        {"one short", 1, 300, 299, 299, 1, 300, "299", "Not enough glimbos!", true},
        {"level 10 refuses quietly", 10, 15500, 100000, 100000, 10, 15500, "100K", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded again for each case, because the session before it may have changed the balance,
        // level and price.
        SeedItem("X2XP", c.level, c.price, c.balance);
        engine::LogCapture log;
        auto result =
            Play(kOpenShop +
                 "tap BuyItem:X2XP\nvar glimboReader\nprint glimbosText\nprint notificationMSG\n");
        EXPECT_EQ(result.output, "glimboReader: " + std::to_string(c.balanceAfter) +
                                     "\nglimbosText: " + c.shown +
                                     "\nnotificationMSG: " + c.message + "\n");
        // The logged text names both reasons, yet only the row that is one glimbo short expects
        // it; at level 10 the refusal leaves no such line.
        EXPECT_EQ(log.Contains("not enough glimbos or maxxed out"), c.warned);
        Season3Save save = ReadSave();
        EXPECT_EQ(testing::Item(save, "X2XP").ItemLevel, c.levelAfter);
        EXPECT_EQ(testing::Item(save, "X2XP").ItemPrice, c.priceAfter);
    }
}

TEST_F(ShopSessionTest, PricesClimbInSmallStepsToLevelFiveAndBigStepsFromLevelSix) {
    struct Case {
        const char* item;
        int small, big;
    };
    for (Case c : {Case{"X2XP", 500, 2500}, Case{"GlimboJack", 1000, 3000},
                   Case{"GlimboKatana", 1250, 5000}}) {
        SCOPED_TRACE(c.item);
        const int start = DefaultPrice(c.item);
        // Nine purchases cost 9 start prices, 26 small steps and 10 big ones. For GlimboKatana the
        // steps come to 32500 + 50000 = 82500, so a million is enough for a start price up to
        // about 100000.
        const int balance = 1000000;
        SeedItem(c.item, 1, start, balance);
        std::string script = kOpenShop;
        for (int i = 0; i < 10; ++i) {  // the tenth press finds level 10
            script += std::string("tap BuyItem:") + c.item + "\nvar glimboReader\n";
        }
        auto result = Play(script);

        std::string expected;
        int price = start, left = balance;
        for (int level = 1; level <= 10; ++level) {
            // The tenth press buys nothing, so its expected line repeats the balance left by the
            // ninth.
            if (level < 10) {
                left -= price;
                // level + 1 is the level just bought: reaching 5 still adds a small step, reaching
                // 6 adds the first big one.
                price += level + 1 < 6 ? c.small : c.big;
            }
            expected += "glimboReader: " + std::to_string(left) + "\n";
        }
        EXPECT_EQ(result.output, expected);
        // Checks the loop's own sum: four small steps for levels 2 to 5, five big ones for levels
        // 6 to 10.
        EXPECT_EQ(price, start + 4 * c.small + 5 * c.big);
        Season3Save save = ReadSave();
        EXPECT_EQ(testing::Item(save, c.item).ItemLevel, 10);
        EXPECT_EQ(testing::Item(save, c.item).ItemPrice, price);
    }
}

TEST_F(ShopSessionTest, AnXpMultiplierCountsOnTheVeryNextTap) {
    SeedItem("X2XP", 1, 400, 400);
    auto result =
        Play(kOpenShop + "tap BuyItem:X2XP\ntap glimbo\nvar xp_multiplier\nvar xpReader\n");
    EXPECT_EQ(result.output, "xp_multiplier: 2\nxpReader: 2\n");
}

TEST_F(ShopSessionTest, TheAutoTapperAtTheTopAsksForItsAchievementAndTapsEveryTenthSecond) {
    // One purchase below the top: 13000 of the 20000 is paid, and the price moves on to 15500,
    // printed as 15.5K although nothing more can be bought.
    SeedItem("AutoTapper", 9, 13000, 20000);
    engine::LogCapture log;
    auto result = Play(kOpenShop +
                       "tap BuyItem:AutoTapper\nprint shopitemLevel\n"
                       "print BuyItem:AutoTapper\nwait 1\n");
    EXPECT_EQ(result.output, "shopitemLevel: Max level:\nBuyItem:AutoTapper: 15.5K\n");
    EXPECT_TRUE(log.Contains("Achievement gsa_7Kq2mec"));
    EXPECT_TRUE(log.Contains("autotap: 0.1"));
    Season3Save save = ReadSave();
    EXPECT_EQ(testing::Item(save, "AutoTapper").ItemLevel, 10);
}

TEST_F(ShopSessionTest, EntriesShowTitleLevelAndPriceOfTheirItems) {
    // A balance of zero shows that the entry's texts do not depend on being able to pay.
    SeedItem("AutoTapper", 3, 1300, 0);
    auto result =
        Play(kOpenShop + "print shopItemTitle\nprint shopitemLevel\nprint BuyItem:AutoTapper\n");
    EXPECT_EQ(result.output,
              "shopItemTitle: Auto-tapper\nshopitemLevel: Level:3\nBuyItem:AutoTapper: 1.3K\n");
}

}  // namespace
}  // namespace game
