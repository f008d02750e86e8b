#include <string>

#include "engine/driver/PlayScript.h"
#include "engine/ui/Button.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/shopmanager.h"
#include "game/state/RunState.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

// The season-2 store, played from a season-2 file with the store page open.
class Season2ShopTest : public testing::Season2Session {
  protected:
    void Open(const std::function<void(Season2Save&)>& edit) {
        SeedSeason2(edit);
        Launch(1, Game());
        Run("scene ses2backup\nframes 2\ntap openPanel\nwait 1\n");
        shop_ = shopmanager::Instance();
        ASSERT_NE(shop_, nullptr);
    }

    shopmanager* shop_ = nullptr;
};

// Each purchase costs the price shown and raises it by the good's rule, and the labels follow.
TEST_F(Season2ShopTest, PricesClimbTheirLadders) {
    struct Step {
        const char* button;
        int purchases;
        std::string shown;     // the good's labels after them
        std::int32_t balance;  // once the auto-clicker runs, its taps add to it
    };
    const Step steps[] = {
        // 1000 to 5000; then the sixth costs 6000 and raises the price by 11,000.
        {"buyDouble", 5, "cost:double: COST: 6000\nlevel:double: LVL: 5\n", 985'000},
        {"buyDouble", 1, "cost:double: COST: 17000\nlevel:double: LVL: 6\n", 979'000},
        // 500, 1000, ... 3000; then the seventh costs 3500 and raises it by 10,500.
        {"buyAuto", 6, "cost:auto: COST: 3500\nlevel:auto: LVL: 6\n", 968'500},
        {"buyAuto", 1, "cost:auto: COST: 14000\nlevel:auto: LVL: 7\n", 965'000},
    };
    Open([](Season2Save& save) { save.glimbos = 1'000'000; });
    for (const Step& step : steps) {
        const std::string good = std::string(step.button) == "buyAuto" ? "auto" : "double";
        EXPECT_EQ(Run("tap " + std::string(step.button) + " " + std::to_string(step.purchases) +
                      "\nprint cost:" + good + "\nprint level:" + good + "\n"),
                  step.shown);
        EXPECT_GE(state::run.season2.glimbos, step.balance) << step.shown;
        EXPECT_LT(state::run.season2.glimbos, step.balance + 100) << step.shown;
    }
}

// The tenth double makes every tap worth 20 at prestige 1, and the double reads its maximum.
TEST_F(Season2ShopTest, TheTenthDoubleMultipliesTapsByTwenty) {
    Open([](Season2Save& save) {
        save.glimbos = 200'000;
        save.doubleBought = true;
        save.doubleLevel = 9;
        save.costDouble = 116'000;
    });
    EXPECT_EQ(Run("tap buyDouble\nframes 1\nvar s2:glimbos\ntap ClickGlimbo\nvar s2:glimbos\n"
                  "print cost:double\nprint level:double\n"),
              "s2:glimbos: 84000\ns2:glimbos: 84020\ncost:double: BOUGHT MAX\n"
              "level:double: LVL: MAX\n");
    Run("tap buyDouble\n");
    EXPECT_EQ(Run("var s2:doubleLevel\nvar s2:glimbos\n"),
              "s2:doubleLevel: 10\ns2:glimbos: 84020\n")
        << "no eleventh level";
}

// Bank level 6 offers a smaller wheel than level 5: the game has always paid so.
TEST_F(Season2ShopTest, BankLevelSixOffersLessThanFive) {
    Open([](Season2Save& save) {
        save.glimbos = 1'000'000;
        save.bankBought = true;
        save.bankLevel = 5;
        save.bankCost = 150'000;
    });
    EXPECT_EQ(Run("var s2:wheelwinAmount\nvar s2:wheelappearAt\ntap buyBank\n"
                  "var s2:wheelwinAmount\nvar s2:wheelappearAt\n"),
              "s2:wheelwinAmount: 550000\ns2:wheelappearAt: 140\n"
              "s2:wheelwinAmount: 150000\ns2:wheelappearAt: 130\n");
}

// Past level 9 the katana reads its maximum, costs nothing and its button is off.
TEST_F(Season2ShopTest, KatanaAtLevelTenIsBoughtMax) {
    Open([](Season2Save& save) {
        save.glimbos = 100'000;
        save.katanaLevel = 9;
        save.katanaCost = 90'000;
    });
    EXPECT_EQ(Run("tap buyKatana\nframes 1\nprint cost:katana\nprint level:katana\n"
                  "var s2:katanaCost\nvar s2:glimbos\n"),
              "cost:katana: BOUGHT MAX\nlevel:katana: MAX\ns2:katanaCost: 0\ns2:glimbos: 10000\n");
    EXPECT_FALSE(shop_->buyButtons.at("katana")->interactable);
    shop_->buyKatana();
    Frame();
    EXPECT_EQ(Run("var s2:katanaLevel\nvar s2:glimbos\n"),
              "s2:katanaLevel: 10\ns2:glimbos: 10000\n");
}

// The press that buys the disco only buys it; the next starts the party and the one after
// ends it.
TEST_F(Season2ShopTest, TheDiscoPartyStartsWithThePressAfterBuying) {
    Open([](Season2Save& save) { save.glimbos = 150'000; });
    EXPECT_EQ(Run("tap BuyDisco\nframes 1\nactive discoCNV\nprint cost:disco\nvar s2:glimbos\n"
                  "tap BuyDisco\nframes 1\nactive discoCNV\ntap BuyDisco\nframes 1\n"
                  "active discoCNV\nvar s2:ee\n"),
              "discoCNV: false\ncost:disco: ENJOY THE PARTY!\ns2:glimbos: 0\n"
              "discoCNV: true\ndiscoCNV: false\ns2:ee: 0\n");
}

// What is short is refused: nothing is bought and the balance stays.
TEST_F(Season2ShopTest, AShortBalanceBuysNothing) {
    Open([](Season2Save& save) { save.glimbos = 499; });
    EXPECT_EQ(Run("tap buyAuto\ntap BuyDisco\ntap buyPlane\nvar s2:glimbos\nvar s2:levelAuto\n"
                  "var s2:boughtdisco\nvar s2:planeLevel\n"),
              "s2:glimbos: 499\ns2:levelAuto: 0\ns2:boughtdisco: false\ns2:planeLevel: 0\n");
}

// Two presses in one frame each test the balance as it is then, never last frame's copy.
TEST_F(Season2ShopTest, TwoPurchasesInOneFrameNeverOverdraw) {
    Open([](Season2Save& save) { save.glimbos = 1'200; });
    shop_->buyAuto();
    shop_->buyAuto();
    shop_->buyDouble();
    Frame();
    EXPECT_EQ(Run("var s2:glimbos\nvar s2:levelAuto\nvar s2:doubleLevel\n"),
              "s2:glimbos: 700\ns2:levelAuto: 1\ns2:doubleLevel: 0\n");
}

}  // namespace
}  // namespace game
