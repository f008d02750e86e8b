#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Input.h"
#include "game/season2/swipeScript3.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Across the big glimbo from the sky beside it, so the drag is no tap on the glimbo.
const std::string kDiagonal = "swipe 150 700 700 1300\n";
const std::string kShort = "swipe 150 700 230 780\n";

// Katana time as the shop's katana button runs it, played through the driver.
class KatanaTimeTest : public testing::Season2Session {
  protected:
    void StartKatana(const std::function<void(Season2Save&)>& edit) {
        SeedSeason2(edit);
        Launch(1, Game());
        Run("scene ses2backup\nframes 2\n");
        ASSERT_NE(swipeScript3::instance, nullptr);
        swipeScript3::instance->KatanaEventActive();
    }
    void EndKatana() { swipeScript3::instance->KatanaEventUnactive(); }
};

// A swipe past the distance on both axes is one slice; a drag shorter than it none. The
// counter tells what came before the latest slice, and the glimbo is gone for that frame.
TEST_F(KatanaTimeTest, ADiagonalSwipePaysOnceAndAShortOneNothing) {
    StartKatana([](Season2Save& save) { save.katanaLevel = 1; });
    EXPECT_EQ(Run(kShort + "var s2:glimbos\nactive ClickGlimbo\n"),
              "s2:glimbos: 0\nClickGlimbo: true\n");
    EXPECT_EQ(Run(kDiagonal + "active ClickGlimbo\nframes 1\nactive ClickGlimbo\n"
                              "var s2:glimbos\nprint collected\n"),
              "ClickGlimbo: false\nClickGlimbo: true\ns2:glimbos: 50\ncollected: COLLECTED: 0\n");
    EXPECT_EQ(Run(kDiagonal + "var s2:glimbos\nprint collected\n"),
              "s2:glimbos: 100\ncollected: COLLECTED: 50\n");
}

// Each arrow press slices as a swipe would, once the short pause after a slice has passed.
TEST_F(KatanaTimeTest, ArrowKeysSliceOnADesktop) {
    StartKatana([](Season2Save& save) { save.katanaLevel = 2; });
    EXPECT_EQ(Run("key left\nwait 0.1\nkey down\nwait 0.1\nvar s2:glimbos\n"), "s2:glimbos: 200\n");
}

struct PayCase {
    std::int32_t level;
    bool boost;
    std::int32_t balance;
    std::int32_t balanceAfterTwo;
    std::int32_t counterAfterOne;
};

// The boost doubles the first levels whole, from level 4 only the balance, at 10 nothing;
// a level past 10 is the shop's 10 again; every gain stops at the 32-bit limit.
TEST_F(KatanaTimeTest, ASlicePaysByKatanaLevelAndBoost) {
    const PayCase cases[] = {
        {3, true, 0, 600, 300},           {4, true, 0, 1000, 250}, {4, false, 0, 500, 250},
        {10, true, 0, 3500, 1750},        {0, true, 0, 0, 0},      {11, false, 0, 3500, 1750},
        {9, true, kMax - 10, kMax, 1500},
    };
    for (const PayCase& pay : cases) {
        SCOPED_TRACE("level " + std::to_string(pay.level) + (pay.boost ? " boosted" : ""));
        StartKatana([&pay](Season2Save& save) {
            save.katanaLevel = pay.level;
            save.glimbos = pay.balance;
            save.levelup = pay.boost;
            save.time = 60;  // a boost that lasts ten seconds
            save.timeNeed = 100;
        });
        EXPECT_EQ(Run(kDiagonal + kDiagonal + "var s2:glimbos\nprint collected\n"),
                  "s2:glimbos: " + std::to_string(pay.balanceAfterTwo) +
                      "\ncollected: COLLECTED: " + std::to_string(pay.counterAfterOne) + "\n");
        TearDown();
    }
}

// Once katana time is over swipes pay nothing; two seconds on the counter goes, and the next
// katana time counts afresh.
TEST_F(KatanaTimeTest, NothingPaysAfterTheEndAndTheCounterGoesTwoSecondsLater) {
    StartKatana([](Season2Save& save) { save.katanaLevel = 5; });
    Run(kDiagonal + kDiagonal);
    EndKatana();
    EXPECT_EQ(Run(kDiagonal + "var s2:glimbos\nactive ClickGlimbo\nwait 1.7\nactive collected\n"
                              "wait 0.2\nactive collected\n"),
              "s2:glimbos: 1000\nClickGlimbo: true\ncollected: true\ncollected: false\n");
    swipeScript3::instance->KatanaEventActive();
    EXPECT_EQ(Run("active collected\nprint collected\n" + kDiagonal + "print collected\n"),
              "collected: true\ncollected: COLLECTED: 0\ncollected: COLLECTED: 0\n")
        << "a new katana time counts from nothing";
}

// The press that started katana time (the katana button's) ends as no slice.
TEST_F(KatanaTimeTest, APressFromBeforeKatanaTimeIsNoSlice) {
    SeedSeason2([](Season2Save& save) { save.katanaLevel = 5; });
    Launch(1, Game());
    Run("scene ses2backup\nframes 2\n");
    backend_->Queue([] { engine::Input::PointerDown({900, 300}); });
    Frame();
    swipeScript3::instance->KatanaEventActive();
    backend_->Queue([] { engine::Input::PointerUp({900, 300}); });
    Frame();
    EXPECT_EQ(Run("var s2:glimbos\n"), "s2:glimbos: 0\n");
}

// The village's map does nothing while katana time runs, and opens once it is over.
TEST_F(KatanaTimeTest, TheMapWaitsForTheEndOfKatanaTime) {
    StartKatana([](Season2Save&) {});
    EXPECT_EQ(Run("tap opentreasuremap.open\nframes 1\nactive treasureCover\n"),
              "treasureCover: false\n");
    EndKatana();
    EXPECT_EQ(Run("tap opentreasuremap.open\nframes 1\nactive treasureCover\n"),
              "treasureCover: true\n");
}

}  // namespace
}  // namespace game
