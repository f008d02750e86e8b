#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "game/audio/DynamicMusicChanger.h"
#include "game/season2/shopmanager.h"
#include "game/state/RunState.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

// The live events of the season-2 main scene, played from a season-2 file.
class Season2EventsTest : public testing::Season2Session {
  protected:
    void Enter(const std::function<void(Season2Save&)>& edit) {
        SeedSeason2(edit);
        Launch(1, Game());
        Run("scene ses2backup\nframes 2\n");
        shop_ = shopmanager::Instance();
        ASSERT_NE(shop_, nullptr);
    }

    static float Volume(const char* name) {
        float decibels = 1;
        engine::Mixer().GetFloat(name, decibels);
        return decibels;
    }

    bool BoomOpen() const { return shop_->boomAnimator->GetBool("open"); }
    bool KatanaOffered() const { return shop_->ktn->GetBool("katanaTime"); }

    shopmanager* shop_ = nullptr;
};

// The boom timer runs twice as fast while boom is owned: an event of 100 opens about 50
// seconds after a reset and, with too few presses, is lost about 10 seconds later.
TEST_F(Season2EventsTest, ABoomEventOpensAtHalfItsTimeAndIsLostTenSecondsLater) {
    Enter([](Season2Save& save) {
        save.boomBought = true;
        save.boomLevel = 1;
    });
    std::vector<std::string> lost;
    const int sink = engine::Log::AddSink([&lost](engine::LogLevel, std::string_view line) {
        if (line.ends_with("you lost")) {
            lost.emplace_back(line);
        }
    });
    shopmanager::boomEvent = 100;
    shopmanager::boomTimer = 0;
    Run("wait 49\n");
    EXPECT_FALSE(BoomOpen());
    Run("wait 2\n");
    EXPECT_TRUE(BoomOpen());
    Run("wait 8\n");
    EXPECT_TRUE(BoomOpen());
    EXPECT_TRUE(lost.empty());
    Run("wait 2\n");
    engine::Log::RemoveSink(sink);
    EXPECT_FALSE(BoomOpen());
    EXPECT_EQ(lost.size(), 1u);
    EXPECT_LT(shopmanager::boomTimer, 5) << "back to waiting";
    EXPECT_EQ(shopmanager::boomEvent, 100) << "a lost event keeps its parameters";
}

// Presses and releases fill the event; the prize is paid once and shown for 4 seconds, and
// meanwhile the auto-clicker holds its taps. Then the glimbo is back.
TEST_F(Season2EventsTest, AWonBoomPaysOnceAndHoldsTheAutoClicker) {
    Enter([](Season2Save& save) {
        save.boomBought = true;
        save.boomLevel = 1;
        save.autoBought = true;
        save.levelAuto = 10;
    });
    shopmanager::boomEvent = 10;
    shopmanager::boomTimer = 11;
    shopmanager::boomClicksNeeded = 4;
    shopmanager::maxboomPrize = 16'000;
    EXPECT_EQ(Run("swipe 540 300 540 300\nswipe 540 300 540 300\nframes 1\nactive winDisplay\n"
                  "print winText\nactive ClickGlimbo\n"),
              "winDisplay: true\nwinText: +16000\nClickGlimbo: false\n");
    const std::int32_t paid = state::run.season2.glimbos;
    EXPECT_GE(paid, 16'000);
    EXPECT_LT(paid, 16'100) << "the prize and a few auto-taps before it";
    EXPECT_NE(shopmanager::maxboomPrize, 16'000) << "the next prize is drawn";
    Run("wait 3.5\n");
    EXPECT_EQ(state::run.season2.glimbos, paid) << "paid once, no auto-taps";
    EXPECT_EQ(Run("print winText\nwait 1\nactive winDisplay\nactive ClickGlimbo\n"),
              "winText: +16000\nwinDisplay: false\nClickGlimbo: true\n");
    Run("wait 1\n");
    EXPECT_GT(state::run.season2.glimbos, paid) << "the auto-clicker taps again";
}

TEST_F(Season2EventsTest, KatanaLevelZeroMakesNoOffers) {
    Enter([](Season2Save&) {});
    Run("wait 200\n");
    EXPECT_FALSE(KatanaOffered());
    EXPECT_EQ(Run("active UseKatana\n"), "UseKatana: false\n");
}

// A level change takes 10 seconds off the pending wait: one under 10 ends at once.
TEST_F(Season2EventsTest, AKatanaLevelChangeCutsTheWait) {
    Enter([](Season2Save& save) {
        save.glimbos = 20'000;
        save.katanaLevel = 1;
        save.katanaCost = 20'000;
    });
    shop_->katanaTimer = 0;
    shop_->katanaEvent = 8;
    Run("tap openPanel\nframes 1\n");
    EXPECT_FALSE(KatanaOffered());
    Run("tap buyKatana\n");
    EXPECT_TRUE(KatanaOffered());
    EXPECT_GE(shop_->katanaEvent, 60);
    EXPECT_LE(shop_->katanaEvent, 160) << "the next wait is level 2's";
}

// Katana time lasts its level's duration from the first press; a second press does not
// extend it.
TEST_F(Season2EventsTest, KatanaTimeLastsItsDurationFromTheFirstPress) {
    Enter([](Season2Save& save) { save.katanaLevel = 1; });
    Run("tap UseKatana\nwait 3\ntap UseKatana\n");
    EXPECT_TRUE(shop_->katanaEventActive);
    Run("wait 2.1\n");
    EXPECT_FALSE(shop_->katanaEventActive);
    EXPECT_FALSE(shop_->instantOnce);
}

// From state 2 the button goes to 0, which keeps snow and the Christmas music; the next
// press (state 1) turns them off.
TEST_F(Season2EventsTest, ChristmasStateZeroKeepsTheLook) {
    Enter([](Season2Save& save) { save.xmasindex = 2; });
    const std::string on = "snow: true\nonOrOff:0: on\n";
    EXPECT_EQ(Run("active snow\nprint onOrOff:0\n"), on);
    EXPECT_TRUE(DynamicMusicChanger::xmas);
    EXPECT_EQ(Run("tap enableXmas\nvar s2:xmasindex\nactive snow\nprint onOrOff:0\n"),
              "s2:xmasindex: 0\n" + on);
    EXPECT_TRUE(DynamicMusicChanger::xmas);
    EXPECT_EQ(Run("tap enableXmas\nvar s2:xmasindex\nactive snow\nprint onOrOff:0\n"),
              "s2:xmasindex: 1\nsnow: false\nonOrOff:0: off\n");
    EXPECT_FALSE(DynamicMusicChanger::xmas);
}

// With the music muted, the party leaves the volumes alone; unmuted, it takes over.
TEST_F(Season2EventsTest, MutedMusicKeepsTheDiscoVolumes) {
    Enter([](Season2Save& save) { save.boughtdisco = true; });
    Run("tap openPanel\nwait 1\ntap audioONOFF\ntap BuyDisco\nframes 2\n");
    EXPECT_EQ(Volume("bgmusic"), -80);
    EXPECT_EQ(Volume("disco"), -80);
    EXPECT_EQ(Run("active x:0\nactive discoCNV\n"), "x:0: true\ndiscoCNV: false\n");
    Run("tap audioONOFF\nframes 1\n");
    EXPECT_EQ(Volume("bgmusic"), -80);
    EXPECT_EQ(Volume("disco"), 0);
    EXPECT_EQ(Run("active x:0\nactive discoCNV\n"), "x:0: false\ndiscoCNV: true\n");
}

// A plane brings a parcel; a tap on it pays the plane cash, and the label says how much.
TEST_F(Season2EventsTest, APlaneParcelPaysThePlaneCash) {
    Enter([](Season2Save& save) {
        save.planeBought = true;
        save.planeLevel = 1;
    });
    const std::int32_t cash = shopmanager::planeCash;
    EXPECT_GE(cash, 2'000);
    EXPECT_LT(cash, 4'500);
    shopmanager::planeTimer = shopmanager::planeEvent;
    EXPECT_EQ(Run("frames 1\nactive planeObject\ntap claimObj\nprint readwin\n"),
              "planeObject: true\nreadwin: +" + std::to_string(cash) + "\n");
    EXPECT_EQ(state::run.season2.glimbos, cash);
}

// The W key offers the wheel at once, but only to whoever builds the game.
TEST_F(Season2EventsTest, TheWKeyOffersTheWheelOnlyWithTheDeveloperSetting) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        Configure(developer ? R"({"developerPanel": true})" : "{}");
        Enter([](Season2Save& save) { save.bankLevel = 1; });
        EXPECT_EQ(
            Run("active bankObject\nkey w\nframes 1\nactive bankObject\n"),
            std::string("bankObject: false\nbankObject: ") + (developer ? "true" : "false") + "\n");
        TearDown();
    }
}

}  // namespace
}  // namespace game
