/*
 * Runs small parts that mini-games share, the countdown, the speed button, the time-scale reset
 * and the closing circle, without a game around them. The tests set a component's public fields,
 * step frames or seconds, and read the label text, active state, scale or time scale that results.
 * World and time scale are both global, so the teardown restores them for the next test.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/effects/Bounce2d.h"
#include "game/minigames/shared/CountDown.h"
#include "game/minigames/shared/endingCircle.h"
#include "game/minigames/shared/fastForward.h"
#include "game/minigames/shared/timeSetter.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

class SharedPiecesTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        engine::World::Get().Clear();
        // The speed button's test ends at 2x, which would otherwise carry over.
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

struct CountDownScene {
    engine::Label* text;
    GameObject* game;
};

CountDownScene MakeCountDown(bool skip) {
    engine::World::BuildScope build;
    GameObject& label = GameObject::Create("countdownText");
    auto& text = label.AddComponent<engine::Label>();
    // A text to start from, so that an empty label shows the countdown cleared it.
    text.text = "ready";
    label.AddComponent<Bounce2d>();
    GameObject& game = GameObject::Create("game");
    game.SetActive(false);
    auto& countDown = GameObject::Create("countDown").AddComponent<CountDown>();
    countDown.countdownText = engine::RefTo(&text);
    countDown.onFinish = engine::RefTo(&game);
    countDown.skip = skip;
    return {&text, &game};
}

TEST_F(SharedPiecesTest, CountDownShowsThreeTwoOneAndStartsTheGameAfterSixSeconds) {
    CountDownScene scene = MakeCountDown(false);
    struct Moment {
        double at;
        std::string shown;
        bool started;
    };
    double now = 0;
    // Times are counted from the start and the loop steps by the difference, 0.5 s and then 2 s.
    // Sampling at half seconds keeps clear of the changes, so a frame more or less doesn't matter.
    for (Moment m : {Moment{0.5, "", false}, Moment{2.5, "3", false}, Moment{3.5, "2", false},
                     Moment{4.5, "1", false}, Moment{5.5, "1", false}, Moment{6.5, "", true}}) {
        Seconds(m.at - now);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(scene.text->text, m.shown);
        EXPECT_EQ(scene.game->activeSelf(), m.started);
    }
}

TEST_F(SharedPiecesTest, ASkippedCountDownStartsTheGameAtOnceWithNoText) {
    CountDownScene scene = MakeCountDown(true);
    Frames(1);
    EXPECT_EQ(scene.text->text, "");
    EXPECT_TRUE(scene.game->activeSelf());
}

TEST_F(SharedPiecesTest, SpeedClicksGoOneTwoOneTwo) {
    GameObject& button = GameObject::Create("FastForwardClick");
    auto& label = button.AddComponent<engine::Label>();
    auto& speed = button.AddComponent<fastForward>();
    speed.gui = engine::RefTo(&label);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The first click still gives 1x although the game already runs at that speed; doubling starts
    // with the second.
    for (const char* expected : {"1x", "2x", "1x", "2x"}) {
        speed.FastForwardClick();
        Frames(1);
        EXPECT_EQ(label.text, expected);
        EXPECT_EQ(engine::Time::timeScale(), label.text == "2x" ? 2 : 1);
    }
}

TEST_F(SharedPiecesTest, TimeSetterUndoesALeftOverDoubleSpeed) {
    engine::Time::SetTimeScale(2);
    GameObject::Create("timeSetter").AddComponent<timeSetter>();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SharedPiecesTest, AClosingCircleShrinksAwayAndRemovesItself) {
    GameObject& circle = GameObject::Create("endingCircle");
    circle.AddComponent<endingCircle>().speed = 2;
    engine::Ref<GameObject> alive = engine::RefTo(&circle);
    // From scale 1 at speed 2, a quarter of a second leaves 1 - 2 * 0.25 = 0.5, and half a second
    // uses up the rest.
    Seconds(0.25);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(circle.rect().localScale.x, 0.5f, 0.05f);
    // The plain reference dangles once the object is removed, so from here on only the Ref is
    // asked.
    Seconds(0.5);
    EXPECT_FALSE(alive);
}

TEST_F(SharedPiecesTest, AReverseCircleGrowsMirroredAndThenRemovesItsObject) {
    GameObject& cover = GameObject::Create("cover");
    GameObject& circle = GameObject::Create("endingCircle");
    auto& shrink = circle.AddComponent<endingCircle>();
    shrink.speed = 100;
    shrink.reverse = true;
    shrink.setReverseObj = engine::RefTo(&cover);
    engine::Ref<GameObject> coverAlive = engine::RefTo(&cover);
    Seconds(0.5);
    EXPECT_TRUE(coverAlive);
    // At speed 100 the x scale has passed zero and reached about 1 - 50 = -49.
    EXPECT_LT(circle.rect().localScale.x, -40);
    Seconds(0.5);
    // The cover goes, but the circle's own object must stay, since its scale is read next.
    EXPECT_FALSE(coverAlive);
    EXPECT_LT(circle.rect().localScale.x, -75) << "the circle keeps its last scale";
}

}  // namespace
}  // namespace game
