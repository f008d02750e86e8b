/*
 * Tests the spinner duel on its own, without a scene: the balance between robot and player, taps
 * before and after the decision, and the robot's pauses. Duel wires an inactive holder to a button
 * and a slider made by hand; the tests then set the two forces and call Calculate, or tap and read
 * the forces, direction and slider back. Activating the holder is what lets the robot start.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

class GlimboSpinnerGameMGTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        // The objects that Duel creates live in the World and not in the fixture, so they are
        // cleared here before the base class tears down.
        engine::World::Get().Clear();
        EngineTest::TearDown();
    }

    // A duel whose robot is kept out of the way, so the test alone moves the balance.
    GlimboSpinnerGameMG& Duel() {
        engine::World::BuildScope build;
        GameObject& controls = GameObject::Create("tapControls");
        GameObject& button = GameObject::Create("PlayerTap", &controls);
        auto& slider = GameObject::Create("slider").AddComponent<engine::Slider>();
        GameObject& holder = GameObject::Create("GlimboSpinnerGameMG");
        // Has to come before AddComponent: on an active holder the robot could start and change
        // the forces behind the test's back.
        holder.SetActive(false);
        auto& duel = holder.AddComponent<GlimboSpinnerGameMG>();
        duel.tapBtn = engine::RefTo(&button);
        duel.slider = engine::RefTo(&slider);
        return duel;
    }
};

TEST_F(GlimboSpinnerGameMGTest, TheBalanceFollowsTheLeadAndStopsAtAHundred) {
    struct Case {
        float robot, player;
        float direction, normalized;
    };
    // The direction is robot minus player, held within -100 and 100, and the slider value is 0.5 -
    // direction / 200. So 37 against 12 gives 25 and 0.375, while 0 against 250 stops at -100 and
    // 1.
    const Case cases[] = {
        {0, 0, 0, 0.5f},  {37, 12, 25, 0.375f}, {0, 99, -99, 0.995f}, {0, 100, -100, 1},
        {100, 0, 100, 0}, {0, 250, -100, 1},    {1000, 3, 100, 0},
    };
    GlimboSpinnerGameMG& duel = Duel();
    for (const Case& c : cases) {
        SCOPED_TRACE("robot " + std::to_string(c.robot) + ", player " + std::to_string(c.player));
        duel.robotForce = c.robot;
        duel.playerForce = c.player;
        duel.Calculate();
        EXPECT_EQ(duel.direction, c.direction);
        EXPECT_FLOAT_EQ(duel.normalizedDirection, c.normalized);
        EXPECT_FLOAT_EQ(duel.slider->value(), c.normalized);
    }
}

TEST_F(GlimboSpinnerGameMGTest, TapsAfterTheDecisionCountButMoveNothing) {
    GlimboSpinnerGameMG& duel = Duel();
    duel.gameObject().SetActive(true);
    // Taps need an active duel, but activating it starts the robot as well, so its routine is
    // stopped before the forces are set.
    duel.StopAllRoutines();  // the robot
    duel.robotForce = 0;
    duel.playerForce = 99;
    duel.PlayerTap();
    EXPECT_EQ(duel.direction, -100);
    duel.endGame = true;
    // If the balance still moved, the three taps would end at 50 - 103 = -53; direction must stay
    // at the -100 reached by the 100th tap.
    duel.robotForce = 50;
    for (int i = 0; i < 3; ++i) {
        duel.PlayerTap();
    }
    EXPECT_EQ(duel.playerForce, 103);
    EXPECT_EQ(duel.direction, -100);
    EXPECT_FLOAT_EQ(duel.slider->value(), 1);
}

TEST_F(GlimboSpinnerGameMGTest, AnInactiveDuelIgnoresTapsAndItsRobotNeverStarts) {
    GlimboSpinnerGameMG& duel = Duel();
    Frames(3);
    duel.PlayerTap();
    EXPECT_EQ(duel.playerForce, 0);
    EXPECT_EQ(duel.robotForce, 0);
}

TEST_F(GlimboSpinnerGameMGTest, TheRobotPausesBetweenAMillisecondAndAboutTwoThirdsOfASecond) {
    struct Case {
        float level;
        float average;  // worked out from the three draws; higher levels tap a little faster
    };
    const Case cases[] = {{1, 0.195f}, {100, 0.136f}, {156, 0.130f}, {1e30f, 0.130f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Seeding again for each level gives every case the same start of the random sequence, so
        // the averages differ by level and are the same on each run.
        engine::Random::Seed(7);
        constexpr int kDraws = 4000;
        float sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float pause = GlimboSpinnerGameMG::RobotPause(c.level);
            ASSERT_GE(pause, 0.001f);
            ASSERT_LE(pause, 0.65f);
            sum += pause;
        }
        // The last two levels share one average, as the gain in speed levels off and even 1e30
        // gives a usable pause.
        EXPECT_NEAR(sum / kDraws, c.average, 0.008f);
    }
}

}  // namespace
}  // namespace game
