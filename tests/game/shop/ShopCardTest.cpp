#include <string>

#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// What a shop card tells a player deciding what to buy, and how a purchase answers.
class ShopCardTest : public testing::LiveSession {
  protected:
    void Open(const engine::BigInteger& balance) {
        SeedSave([&](Season3Save& save) {
            save.glimbos = balance;
            save.displayedWelcome = true;
            testing::Item(save, "GlimboWheel").ItemLevel = 4;
            testing::Item(save, "GlimboWheel").Unlocked = true;
        });
        Launch();
        Run("wait 0.2\ntap OpenMenu:shop\nwait 0.6\n");
    }

    static engine::GameObject& Card(const std::string& item) {
        return *engine::PlayScript::Find("BuyItem:" + item, false)->parent();
    }
    static std::string Line(const std::string& item, const std::string& label) {
        return Card(item).Find(label)->GetComponent<engine::Label>()->text;
    }
    static float Flash(const std::string& item) {
        return Card(item).Find("purchaseFlash")->GetComponent<engine::Image>()->color.a;
    }
};

TEST_F(ShopCardTest, EachCardSaysWhatItDoesWhetherItIsOwnedAndHowLongACabinetCoolsDown) {
    Open(0);
    struct Case {
        const char* item;
        const char* desc;
        const char* level;
    };
    const Case cases[] = {
        {"AutoTapper", "Taps on its own", "Not bought yet"},
        {"X2Glimbos", "+1 glimbo a tap", "Not bought yet"},
        {"GlimboJack", "Blackjack vs. robot\nCool-down 5:25", "Not bought yet"},  // once bought
        {"GlimboWheel", "Spin for a prize\nCool-down 2:43", "Level:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Line(c.item, "shopItemDesc"), c.desc);
        EXPECT_EQ(Line(c.item, "shopitemLevel"), c.level);
    }
}

TEST_F(ShopCardTest, TheBalanceShowsInTheShopAndAPurchaseFlashesItsCard) {
    Open(12500);
    EXPECT_EQ(Run("print shopBalanceText\n"), "shopBalanceText: 12.5K\n");
    Run("tap BuyItem:GlimboJack\nframes 1\n");
    EXPECT_GT(Flash("GlimboJack"), 0.3f);
    EXPECT_EQ(Flash("AutoTapper"), 0.0f);
    EXPECT_EQ(Run("print shopBalanceText\n"), "shopBalanceText: 8.5K\n");
    EXPECT_EQ(Line("GlimboJack", "shopItemDesc"), "Blackjack vs. robot\nCool-down 5:25");
    EXPECT_EQ(Line("GlimboJack", "shopitemLevel"), "Level:2");
    Run("wait 0.6\ntap BuyItem:GlimboRoulette\nframes 1\n");  // 9K: not enough
    EXPECT_EQ(Flash("GlimboJack"), 0.0f);
    EXPECT_EQ(Flash("GlimboRoulette"), 0.0f);
}

}  // namespace
}  // namespace game
