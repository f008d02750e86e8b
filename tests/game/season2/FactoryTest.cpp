#include <limits>
#include <string>

#include "engine/driver/PlayScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/boxBehaviour.h"
#include "game/season2/monkeFactory.h"
#include "game/state/RunState.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

class FactoryTest : public testing::Season2Session {
  protected:
    void SetUp() override {
        Season2Session::SetUp();
        Launch(1, Game());
        Run("scene Factory\nframes 2\n");
        factory_ =
            engine::PlayScript::Find("monkeymeter", true)->parent()->GetComponent<monkeFactory>();
        ASSERT_NE(factory_, nullptr);
        ASSERT_TRUE(factory_->a);
    }

    // A box entering the belt at `offset` from the waiting glimbo.
    boxBehaviour& BoxBeside(engine::Vec2 offset, int speed) {
        engine::GameObject& box = factory_->SpawnBox(speed);
        box.rect().anchoredPosition = factory_->a->rect().anchoredPosition + offset;
        return *box.GetComponent<boxBehaviour>();
    }

    monkeFactory* factory_ = nullptr;
};

// A box that runs into the hanging glimbo's side takes nothing in, and the meter drops.
TEST_F(FactoryTest, AGlimboMetFromTheSideIsAMiss) {
    factory_->monkeyVal = 20;
    const engine::GameObject* glimbo = factory_->a.get();
    boxBehaviour& box = BoxBeside({260, 0}, -2);
    Run("wait 1\n");
    EXPECT_FALSE(box.a) << "not filled";
    EXPECT_GE(factory_->monkeyVal, 11);
    EXPECT_LE(factory_->monkeyVal, 15);
    EXPECT_EQ(factory_->a.get(), glimbo) << "the glimbo still hangs";
}

// Pressing the power station's claim leaves the glimbo hanging; a press on the factory floor
// drops it onto a box below, which it fills, and the meter rises: full, it is a prestige and
// starts again toward a new target.
TEST_F(FactoryTest, AGlimboDroppedOntoABoxFillsItAndAFullMeterIsAPrestige) {
    EXPECT_EQ(Run("swipe 340 1220 340 1220\nwait 0.5\nprint t\n"), "t: NO POWER\n");
    EXPECT_EQ(factory_->a->GetComponent<engine::Rigidbody2D>()->gravityScale(), 0);
    factory_->monkeyVal = float(factory_->maxVal - 5);
    boxBehaviour& box = BoxBeside({120, -340}, -2);
    Run("swipe 900 800 900 800\nwait 1\n");
    EXPECT_TRUE(box.a);
    EXPECT_EQ(factory_->monkeyVal, 0);
    EXPECT_EQ(Run("var s2:prestige\nprint prestigeReader.text:0\n"),
              "s2:prestige: 2\nprestigeReader.text:0: pr:2\n");
    EXPECT_GE(factory_->maxVal, 25);
    EXPECT_LE(factory_->maxVal, 49);
    EXPECT_EQ(factory_->monkeymeter->maxValue, float(factory_->maxVal));
}

// The hanging glimbo grows to its full size and then stays exactly there, so the window
// stops drawing it again.
TEST_F(FactoryTest, TheHangingGlimboGrowsAndThenStandsStill) {
    const engine::GameObject* glimbo = factory_->a.get();
    EXPECT_LT(glimbo->rect().localScale.x, 0.5f);
    Run("wait 4\n");
    EXPECT_EQ(glimbo->rect().localScale, (engine::Vec2{1, 1}));
}

// Claiming pays what accrued, never past the 32-bit limit; nothing to claim says so.
TEST_F(FactoryTest, AClaimPaysWhatAccruedAndStopsAtTheLimit) {
    struct Case {
        std::int32_t balance, claimable;
        const char* said;
        std::int32_t paid;
    };
    for (const Case& c : {Case{100, 0, "NO POWER", 100}, Case{100, 500, "POWER CLAIMED", 600},
                          Case{kCounterLimit - 10, 500, "POWER CLAIMED", kCounterLimit}}) {
        state::run.season2.glimbos = c.balance;
        state::run.season2Statics.claimPowerAmount = c.claimable;
        EXPECT_EQ(Run("tap claimpower\nframes 1\nprint t\nvar s2:glimbos\nprint claimText\n"),
                  std::string("t: ") + c.said + "\ns2:glimbos: " + std::to_string(c.paid) +
                      "\nclaimText: 0\n");
    }
}

// Power accrues a step at a time up to the capacity, passing it by less than one step.
TEST_F(FactoryTest, PowerAccruesUpToTheCapacity) {
    state::run.season2.powerLevel = 1;
    state::run.season2Statics.powertimer = 5;
    state::run.season2Statics.powerAmount = 100;
    state::run.season2Statics.powerCapacity = 250;
    Run("scene Factory\nwait 5.5\n");
    EXPECT_EQ(Run("print claimText\n"), "claimText: 100\n");
    EXPECT_EQ(Run("wait 20\nprint claimText\nprint amount\n"), "claimText: 300\namount: full\n");
}

}  // namespace
}  // namespace game
