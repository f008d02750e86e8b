/*
 * Drives an Animator with a hand-moved clock and checks which state it is in and how far along it
 * is. The fixture adds three states of one second each, whose callbacks append their name and
 * progress to a shared list. Each test adds its transitions, sets parameters, moves time on with
 * Step and then reads the state's name, its normalized time or the last entry of that list.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using Condition = Animator::Condition;

class AnimatorTest : public UiTest {
  protected:
    void SetUp() override {
        Time::Reset();
        GameObject& glimbo = GameObject::Create("animatedGlimbo");
        animator = &glimbo.AddComponent<Animator>();
        for (const char* name : {"Idle", "Happy", "Spin"}) {
            // Only Idle loops; Happy and Spin run once, which the tests of finished states depend
            // on.
            animator->AddState(
                {name, 1, std::string(name) == "Idle", [this, name](GameObject&, float t) {
                     applied.push_back({name, t});
                 }});
        }
    }
    void TearDown() override {
        Time::Reset();
        UiTest::TearDown();
    }
    // Frames of at most a quarter second, the longest the clock hands out.
    void Step(float seconds) {
        // Subtracts what the clock really handed out, so Step(0.6f) makes frames of 0.25, 0.25 and
        // 0.1 seconds. The small bound keeps a float remainder from adding one more frame.
        for (; seconds > 1e-6f; seconds -= Time::deltaTime()) {
            Time::Advance(std::min(seconds, 0.25f));
            animator->Update();
        }
    }

    Animator* animator = nullptr;
    // Each callback's state name and progress, in the order of the calls.
    std::vector<std::pair<std::string, float>> applied;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndLoopsIt) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Step(0.25f);
    Step(1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Normalized time counts whole turns, so 0.25 + 1.0 seconds of a one-second state gives 1.25,
    // while the callback gets only the 0.25 within the second turn.
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-4);
    EXPECT_NEAR(applied.back().second, 0.25f, 1e-4) << "a loop applies the part within the turn";
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheParameter) {
    animator->AddTransition({"Idle", "Happy", {Condition::If("happy")}, false});
    animator->AddTransition({"Happy", "Idle", {Condition::If("happy", false)}, false});
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetBool("happy", true);
    EXPECT_TRUE(animator->GetBool("happy"));
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Happy");
    // The frame that changes state applies the new one at 0; its own 0.1 seconds are not counted
    // towards it.
    EXPECT_EQ(animator->normalizedTime(), 0);
    EXPECT_EQ(applied.back(), (std::pair<std::string, float>{"Happy", 0}));
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Happy");
    animator->SetBool("happy", false);
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerFiresOnceAndCanBeReset) {
    animator->AddTransition({"", "Spin", {Condition::Trigger("spin")}, false});
    // This transition has no conditions and waits for the end of Spin: progress is 0.5 after the
    // next step, and a further 0.6 seconds takes it past 1.
    animator->AddTransition({"Spin", "Idle", {}, true});
    animator->SetTrigger("spin");
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Spin");
    Step(0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Spin") << "the trigger was used up";
    EXPECT_NEAR(applied.back().second, 0.5f, 1e-4);
    Step(0.6f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "back once the spin has finished";
    animator->SetTrigger("spin");
    animator->ResetTrigger("spin");
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateBoolDoesNotRestartTheStateItLeadsTo) {
    animator->AddTransition({"", "Happy", {Condition::If("happy")}, false});
    animator->SetBool("happy", true);
    Step(0.1f);
    Step(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Happy");
    // The bool stays true in every frame. Progress of 0.3 after the second step shows that the
    // transition did not enter Happy again, which would have set it back to 0.
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 1e-4);
}

TEST_F(AnimatorTest, FinishedStateHoldsItsLastPose) {
    animator->Play("Happy");
    Step(3);
    EXPECT_EQ(animator->GetCurrentStateName(), "Happy");
    EXPECT_GE(animator->normalizedTime(), 1);
    // Normalized time may run past the end, but the progress handed to the callback stops at
    // exactly 1.
    EXPECT_EQ(applied.back().second, 1);
}

TEST_F(AnimatorTest, AllConditionsMustHoldAndFirstMatchingTransitionWins) {
    animator->AddTransition(
        {"Idle", "Spin", {Condition::If("happy"), Condition::Trigger("go")}, false});
    animator->AddTransition({"Idle", "Happy", {Condition::Trigger("go")}, false});
    animator->SetTrigger("go");
    animator->SetBool("happy", true);
    // Both transitions match in this one frame, so the order in which they were added decides.
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Spin");
}

TEST_F(AnimatorTest, UnknownNamesChangeNothing) {
    animator->Play("Nowhere");
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(AnimatorTest, StatesMoveTheObject) {
    GameObject& glimbo = animator->gameObject();
    animator->AddState({"Grow", 2, false, [](GameObject& object, float t) {
                            object.rect().localScale = Vec2{1, 1} * (1 + t);
                        }});
    animator->Play("Grow");
    Step(1);
    // Grow lasts two seconds, so one second gives t = 0.5 and a scale of 1 + 0.5.
    EXPECT_FLOAT_EQ(glimbo.rect().localScale.x, 1.5f);
}

}  // namespace
}  // namespace engine
