/*
 * Checks how the roulette ball turns an angle into a wheel segment, how it rolls to a stop or is
 * held on a chosen segment, and how bet numbers reach their labels. The segment table calls a
 * static function and needs no world; the ball and label tests build objects in the shared engine
 * world, step time or call the updater, then read fields and captured log lines. The world
 * outlives a test, so it is cleared afterwards and again before each label case.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/minigames/roulette/BallSpinningSimulation.h"
#include "game/minigames/roulette/RoulletACUIUpdater.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

class RouletteBallTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        // The objects go before the engine fixture they were built on is torn down.
        engine::World::Get().Clear();
        EngineTest::TearDown();
    }

    // A ball circling a centre at (40, -20) on a radius of 100.
    BallSpinningSimulation& Ball(float speed, float friction = 1) {
        engine::World::BuildScope build;
        GameObject& centre = GameObject::Create("plate");
        centre.rect().anchoredPosition = {40, -20};
        auto& ball = GameObject::Create("ball").AddComponent<BallSpinningSimulation>();
        ball.centerPoint = engine::RefTo(&centre);
        ball.initialImpulse = {speed, speed};
        ball.friction = friction;
        return ball;
    }
};

TEST(RouletteSegmentTest, EachSegmentOwnsItsTwelveOClockSideEdge) {
    struct Case {
        float degrees;
        int segment;
    };
    // The segment is floor((90 - degrees) / 30) modulo 12, so 90 gives 0 while 91 gives -1, which
    // wraps to 11. Angles beyond a full turn wrap too: -720.5 gives 810.5 / 30, floored to 27,
    // which is segment 3.
    const std::vector<Case> cases = {
        {0, 3},   {90, 0},  {91, 11},  {89.5f, 0},  {30, 2},  {30.5f, 1},
        {60, 1},  {330, 4}, {331, 3},  {359.9f, 3}, {270, 6}, {180, 9},
        {450, 0}, {720, 3}, {-270, 0}, {-1, 3},     {-89, 5}, {-720.5f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallSpinningSimulation::SegmentAt(c.degrees), c.segment)
            << c.degrees << " degrees";
    }
}

TEST_F(RouletteBallTest, ARollingBallSlowsAndReportsItsSegmentOnce) {
    engine::LogCapture log;
    BallSpinningSimulation& ball = Ball(3);  // 3^2 / 2 = 4.5 rad, about 258 degrees: segment 6
    // With friction 1 a speed of 3 is used up in about three seconds, so five leave the ball at
    // rest.
    Seconds(5);
    EXPECT_TRUE(ball.stopped);
    EXPECT_LT(std::abs(ball.angularVelocity), BallSpinningSimulation::kStillSpeed);
    EXPECT_NEAR(ball.angle, 4.5f, 0.05f) << "the turn follows the friction, frame by frame";
    EXPECT_TRUE(log.Contains("The ball landed on: 0 | Segment: 6"));
    const engine::Vec2 at = ball.rect().anchoredPosition;
    EXPECT_NEAR(at.x, 40 + 100 * std::cos(ball.angle), 0.01f);
    EXPECT_NEAR(at.y, -20 + 100 * std::sin(ball.angle), 0.01f);
    // A further second at rest would bring out a report repeated frame by frame.
    Seconds(1);
    int reports = 0;
    for (const auto& line : log.Lines()) {
        reports += line.text.starts_with("The ball landed on") ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(RouletteBallTest, AForcedBallHoldsItsSegmentAndNeverLands) {
    engine::LogCapture log;
    BallSpinningSimulation& ball = Ball(0);  // standing still: it would land at once
    ball.forceSegmentMove = true;
    ball.targetSegment = 4;
    Seconds(2);
    EXPECT_FALSE(ball.stopped);
    EXPECT_FALSE(log.Contains("landed"));
    // Segment 4 reaches from -60 up to and including -30 degrees, and the ball is put on the edge
    // the segment owns.
    EXPECT_NEAR(ball.angle, -30 * std::numbers::pi_v<float> / 180, 1e-5f) << "four o'clock";

    // Segments run from 0 to 11, so 12 is the first index past the end; it is logged and the last
    // valid angle stays.
    ball.targetSegment = 12;
    Frames(3);
    EXPECT_NEAR(ball.angle, -30 * std::numbers::pi_v<float> / 180, 1e-5f) << "it stays put";
    EXPECT_TRUE(log.Contains("Invalid segment index."));
    EXPECT_FALSE(ball.stopped);
}

TEST_F(RouletteBallTest, NumbersAreWrittenOnlyWhereEveryNumberHasALabel) {
    struct Case {
        int wheelLabels;
        int boardLabels;
        bool missingOne;
        std::string logged;
        std::string lastBoardLabel;
    };
    const std::vector<Case> cases = {
        {12, 11, false,
         "More bets (12) provided than betBoardLabels available (11). Check the configuration.",
         ""},
        {12, 12, true, "Label at index 3 is null. Skipping update.", "35"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::World::Get().Clear();
        std::vector<engine::Label*> board;
        RoulletACUIUpdater* ui = nullptr;
        {
            engine::World::BuildScope build;
            ui = &GameObject::Create("ui").AddComponent<RoulletACUIUpdater>();
            auto label = [](const std::string& name) {
                return engine::RefTo(&GameObject::Create(name).AddComponent<engine::Label>());
            };
            for (int k = 0; k < c.wheelLabels; ++k) {
                ui->betLabels.push_back(c.missingOne && k == 3 ? nullptr : label("wheel"));
            }
            for (int k = 0; k < c.boardLabels; ++k) {
                ui->betBoardLabels.push_back(label("board"));
                board.push_back(ui->betBoardLabels.back().get());
            }
        }
        // One board label too few leaves the last board label unwritten, while a null wheel label
        // is skipped and the twelfth number, 35, still arrives.
        ui->UpdateBetLabels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 35});
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(board.back()->text, c.lastBoardLabel);
    }
}

}  // namespace
}  // namespace game
