/*
 * Runs the physics world through whole frames and checks where bodies end up, in pixels, and which
 * objects hear of trigger contacts. The fixture's builders place objects with a body, a collider
 * or a TriggerLog, and RunFrames then drives them through the phases of a frame. World, time and
 * gravity are global, so the fixture resets them after each test. Expected positions come from
 * FreeFallDrop, from velocity times time or from the edges of the shapes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr double kFrame = 1 / 60.0;

// Remembers the tags of the objects that entered its object's triggers.
class TriggerLog : public Component {
  public:
    std::vector<std::string> tags;
    std::function<void(GameObject& other)> onEnter;

    void OnTriggerEnter2D(GameObject& other) override {
        // The tag is copied before onEnter runs, since that callback may destroy or deactivate
        // objects.
        tags.push_back(other.tag);
        if (onEnter) {
            onEnter(other);
        }
    }
};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    // Clear has to come before the count, which then shows that no body outlives its object.
    // Changed gravity and elapsed time would otherwise carry over into the next test.
    void TearDown() override {
        World::Get().Clear();
        EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0u) << "bodies outlived their objects";
        PhysicsWorld::Get().SetGravity(PhysicsWorld::kDefaultGravity);
        Time::Reset();
    }

    // Time moves first so that the step sees this frame's deltaTime. Game code runs before
    // physics, and the flush comes last, so an object destroyed in a trigger callback goes only
    // after the step is over.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Time::Advance(kFrame);
            World::Get().StartPhase();
            World::Get().UpdatePhase();
            PhysicsWorld::Step(Time::deltaTime());
            World::Get().FlushDestroys();
        }
    }

    static GameObject& Place(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& object = GameObject::Create(name);
        // TriggerLog records tags, so the name has to double as the tag.
        object.tag = name;
        object.rect().sizeDelta = size;
        object.rect().SetPosition(at);
        return object;
    }

    // A dynamic ball of radius 50 pixels.
    static GameObject& Ball(const std::string& name, Vec2 at) {
        GameObject& ball = Place(name, at, {100, 100});
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>();
        return ball;
    }

    // A static trigger area with a log of what entered it.
    static TriggerLog& TriggerBox(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& box = Place(name, at, size);
        box.AddComponent<BoxCollider2D>().SetTrigger(true);
        return box.AddComponent<TriggerLog>();
    }
};

// Semi-implicit Euler, as Box2D integrates: the drop in pixels after `frames` steps.
float FreeFallDrop(int frames, float gravityScale) {
    // Each step adds g*h to the speed and then moves by speed*h, so step k moves k*g*h*h, and n
    // steps add up to g*h*h*n*(n+1)/2. For 60 frames at scale 1 that is 9.81 * 1830 / 3600 = 4.987
    // units, about 499 pixels at 100 pixels per unit.
    double h = kFrame;
    return static_cast<float>(9.81 * gravityScale * h * h * frames * (frames + 1) / 2 *
                              kPixelsPerUnit);
}

TEST_F(PhysicsWorldTest, DynamicBodyFallsByItsGravityScale) {
    for (float scale : {0.0f, 1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE("gravity scale " + std::to_string(scale));
        GameObject& ball = Ball("ball", {540, 1500});
        auto& body = *ball.GetComponent<Rigidbody2D>();
        body.SetGravityScale(scale);
        RunFrames(60);
        EXPECT_NEAR(1500 - ball.rect().position().y, FreeFallDrop(60, scale), 1.0f);
        EXPECT_NEAR(ball.rect().position().x, 540, 0.01f);
        EXPECT_NEAR(body.velocity().y, -9.81f * scale, 0.01f);
        // The next scale starts in an empty world; a ball left over could collide with the new
        // one.
        World::Get().Clear();
    }
}

TEST_F(PhysicsWorldTest, BodyWithoutColliderFallsToo) {
    GameObject& object = Place("object", {540, 1500}, {100, 100});
    object.AddComponent<Rigidbody2D>();
    RunFrames(30);
    EXPECT_NEAR(1500 - object.rect().position().y, FreeFallDrop(30, 1), 1.0f);
}

TEST_F(PhysicsWorldTest, GravityCanBeChanged) {
    PhysicsWorld::Get().SetGravity({1, 0});
    GameObject& ball = Ball("ball", {540, 1500});
    RunFrames(60);
    // Dividing by 9.81 gives the path for a gravity of 1: about 51 pixels in 60 frames.
    EXPECT_NEAR(ball.rect().position().x - 540, FreeFallDrop(60, 1) / 9.81f, 0.5f);
    EXPECT_NEAR(ball.rect().position().y, 1500, 0.01f);
}

TEST_F(PhysicsWorldTest, KinematicBodyMovesByItsVelocityOnly) {
    GameObject& box = Place("box", {300, 800}, {100, 100});
    box.AddComponent<BoxCollider2D>();
    auto& body = box.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    body.SetVelocity({2, 1});
    body.SetAngularVelocity(90);
    RunFrames(60);
    // Velocity is in units per second: 2 for one second makes 2 units, or 200 pixels. Gravity adds
    // nothing to a kinematic body.
    EXPECT_NEAR(box.rect().position().x, 300 + 200, 0.5f);
    EXPECT_NEAR(box.rect().position().y, 800 + 100, 0.5f);
    EXPECT_NEAR(box.rect().rotation, 90, 0.1f);
    EXPECT_NEAR(body.velocity().x, 2, 1e-4f);
    EXPECT_NEAR(body.angularVelocity(), 90, 1e-3f);
}

TEST_F(PhysicsWorldTest, BallComesToRestOnSolidGround) {
    // The ground's pivot is its top edge: the collider still covers its rectangle.
    GameObject& ground = Place("ground", {540, 500}, {800, 100});
    // A position is that of the pivot, so it is set again once the pivot has moved to the top
    // edge. The ground's surface is then at 500, and a ball of radius 50 rests at 550.
    ground.rect().pivot = {0.5f, 1};
    ground.rect().SetPosition({540, 500});
    ground.AddComponent<BoxCollider2D>();
    GameObject& ball = Ball("ball", {540, 900});
    RunFrames(180);
    EXPECT_NEAR(ball.rect().position().y, 550, 2.0f);
    EXPECT_NEAR(ground.rect().position().y, 500, 0.01f) << "static ground moved";
}

TEST_F(PhysicsWorldTest, FallingBallEntersTriggerOnce) {
    TriggerLog& goal = TriggerBox("goal", {540, 1000}, {400, 100});
    GameObject& ball = Ball("ball", {540, 1400});
    TriggerLog& ballLog = ball.AddComponent<TriggerLog>();
    RunFrames(120);
    ASSERT_LT(ball.rect().position().y, 800) << "the ball should have passed through";
    EXPECT_EQ(goal.tags, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog.tags, std::vector<std::string>{"goal"});
}

TEST_F(PhysicsWorldTest, TriggerMovedByGameCodeReachesHangingBall) {
    GameObject& ball = Ball("ball", {540, 1000});
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    TriggerLog& sweeper = TriggerBox("sweeper", {100, 1000}, {100, 100});
    // From the sweeper's right edge at 150 to the ball's left edge at 490 are 340 pixels, some 34
    // frames at 10 each. The limit of 60 leaves slack and ends the loop if no contact comes.
    for (int frame = 0; frame < 60 && sweeper.tags.empty(); ++frame) {
        sweeper.rect().anchoredPosition.x += 10;
        RunFrames(1);
    }
    EXPECT_EQ(sweeper.tags, std::vector<std::string>{"ball"});
    EXPECT_NEAR(ball.rect().position().y, 1000, 0.01f) << "a trigger never pushes";
}

TEST_F(PhysicsWorldTest, DestroyedBallLeavesTheSimulation) {
    TriggerLog& goal = TriggerBox("goal", {540, 1000}, {400, 100});
    GameObject& ball = Ball("ball", {540, 1400});
    // Ten frames drop the ball by about 15 pixels, so it is destroyed well before it could touch
    // the trigger, whose top edge is at 1050.
    RunFrames(10);
    ASSERT_EQ(PhysicsWorld::Get().bodyCount(), 2u);
    Destroy(&ball);
    RunFrames(120);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
    EXPECT_TRUE(goal.tags.empty());
}

TEST_F(PhysicsWorldTest, BallDestroyedOnEntryIsReportedOnce) {
    TriggerLog& goal = TriggerBox("goal", {540, 1000}, {400, 100});
    goal.onEnter = [](GameObject& other) { Destroy(&other); };
    Ball("ball", {540, 1400});
    RunFrames(120);
    EXPECT_EQ(goal.tags, std::vector<std::string>{"ball"});
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
}

TEST_F(PhysicsWorldTest, TriggerSwitchedOffByAnEntryIgnoresTheOthersOfThatStep) {
    TriggerLog& goal = TriggerBox("goal", {540, 1000}, {400, 100});
    goal.onEnter = [&](GameObject&) { goal.gameObject().SetActive(false); };
    // Both balls start at the same height, within the trigger's span of 340 to 740, so they reach
    // it in the same step. Being 200 pixels apart, they do not touch each other.
    TriggerLog& left = Ball("left", {440, 1400}).AddComponent<TriggerLog>();
    TriggerLog& right = Ball("right", {640, 1400}).AddComponent<TriggerLog>();
    RunFrames(120);
    EXPECT_EQ(goal.tags.size(), 1u);
    // Which side of the first contact hears first is Box2D's choice; the second ball never.
    EXPECT_LE(left.tags.size() + right.tags.size(), 1u);
}

TEST_F(PhysicsWorldTest, ChildBodyIsPlacedAfterItsParentMoved) {
    GameObject& parent = Place("parent", {540, 1500}, {300, 300});
    GameObject& child = GameObject::Create("child", &parent);
    child.rect().anchoredPosition = {100, 0};
    // The child joins the simulation first, so it would be placed first without care.
    child.AddComponent<Rigidbody2D>();
    parent.AddComponent<Rigidbody2D>();
    RunFrames(60);
    EXPECT_NEAR(1500 - parent.rect().position().y, FreeFallDrop(60, 1), 1.0f);
    EXPECT_NEAR(child.rect().anchoredPosition.x, 100, 0.01f);
    // If the child were placed before its parent, the parent's move would carry it along once
    // more: about 16 pixels in frame 60 (9.81 * 60 / 3600 units), far beyond this tolerance.
    EXPECT_NEAR(child.rect().anchoredPosition.y, 0, 0.5f);
}

TEST_F(PhysicsWorldTest, DeactivatedBallStopsAndResumes) {
    GameObject& ball = Ball("ball", {540, 1500});
    RunFrames(20);
    ball.SetActive(false);
    // Deactivation takes the body out at once, with no frame in between.
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0u);
    float stoppedAt = ball.rect().position().y;
    RunFrames(30);
    EXPECT_EQ(ball.rect().position().y, stoppedAt);

    ball.SetActive(true);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body.velocity().y, -9.81f * 20 * kFrame, 0.01f) << "motion is kept";
    RunFrames(10);
    // With the speed of frame 20 kept, ten more frames drop the ball by about 69 pixels; from a
    // standstill it would be only 15. The margin of 30 tells the two apart.
    EXPECT_LT(ball.rect().position().y, stoppedAt - 30);
}

TEST_F(PhysicsWorldTest, DeactivatedTriggerMissesBallsUntilReactivated) {
    TriggerLog& goal = TriggerBox("goal", {540, 1000}, {400, 100});
    goal.gameObject().SetActive(false);
    GameObject& ball = Ball("ball", {540, 1400});
    RunFrames(90);
    // Below 900 the ball's top edge is under the trigger's lower edge at 950, so it has passed
    // completely.
    ASSERT_LT(ball.rect().position().y, 900);
    EXPECT_TRUE(goal.tags.empty());

    goal.gameObject().SetActive(true);
    ball.rect().SetPosition({540, 1400});
    ball.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    RunFrames(60);
    EXPECT_EQ(goal.tags, std::vector<std::string>{"ball"});
}

TEST_F(PhysicsWorldTest, ColliderStandsStillOnceItsRigidbodyIsRemoved) {
    GameObject& ball = Ball("ball", {540, 1500});
    RunFrames(10);
    Destroy(ball.GetComponent<Rigidbody2D>());
    // The destroyed component goes in the flush that ends a frame, after that frame's physics
    // step, so the resting place is read only after one more frame.
    RunFrames(1);
    float stoppedAt = ball.rect().position().y;
    RunFrames(30);
    EXPECT_EQ(ball.rect().position().y, stoppedAt);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u) << "the collider keeps a static body";
}

TEST_F(PhysicsWorldTest, DegenerateSizesDoNotBreakTheSimulation) {
    GameObject& flat = Place("flat", {540, 1000}, {0, 0});
    flat.AddComponent<Rigidbody2D>();
    // Zero and negative sizes reach both colliders here. The body must fall all the same, which it
    // would not if a degenerate shape upset the simulation.
    flat.AddComponent<BoxCollider2D>().SetSize({-5, 0});
    flat.AddComponent<CircleCollider2D>().SetRadius(0);
    RunFrames(30);
    EXPECT_LT(flat.rect().position().y, 1000);
}

}  // namespace
}  // namespace engine
