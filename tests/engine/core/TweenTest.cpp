/*
 * Starts tweens on fresh objects, lets time pass through the fixture's Seconds and Frames, then
 * reads the rect, the callback and the runner's count. The waits outlast the tweens, so the final
 * checks see the settled state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineTest {};

TEST_F(TweenTest, EndsExactlyOnTheTargetAndCallsBackOnce) {
    GameObject& object = GameObject::Create("box");
    int completions = 0;
    Tween::AnchorPos(object.rect(), {300, -40}, 0.5f, Ease::InOutExpo).OnComplete([&] {
        ++completions;
    });
    Tween::Scale(object.rect(), {2, 2}, 0.25f, Ease::OutBack);
    Seconds(0.1);
    // A copy taken 0.1 s into a 0.5 s tween, so x must lie strictly between start and target.
    Vec2 midway = object.rect().anchoredPosition;
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 300);
    Seconds(1);
    EXPECT_EQ(object.rect().anchoredPosition, (Vec2{300, -40}));
    EXPECT_EQ(object.rect().localScale, (Vec2{2, 2}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PositionTweenMovesInCanvasSpaceUnderAScaledParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.rect().localScale = {2, 2};
    GameObject& child = GameObject::Create("child", &parent);
    // Under a parent scaled by 2, local and canvas units differ; a target written straight into
    // the local position would miss.
    Tween::Position(child.rect(), {100, 200}, 0.2f);
    Seconds(0.5);
    EXPECT_NEAR(child.rect().position().x, 100, 1e-3);
    EXPECT_NEAR(child.rect().position().y, 200, 1e-3);
}

TEST_F(TweenTest, DiesWithItsObjectWithoutCompleting) {
    GameObject& object = GameObject::Create("box");
    bool completed = false;
    Tween::AnchorPos(object.rect(), {100, 0}, 0.5f).OnComplete([&] { completed = true; });
    Frames(2);
    Destroy(&object);
    Seconds(1);
    EXPECT_FALSE(completed);
    // The runner has to drop the tween as well, not merely keep its callback quiet.
    EXPECT_EQ(TweenRunner::Get().Count(), 0u);
}

TEST_F(TweenTest, EasingCurvesStartAtZeroAndEndAtOne) {
    for (Ease ease :
         {Ease::Linear, Ease::InOutExpo, Ease::OutBack, Ease::OutBounce, Ease::InElastic}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-4);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-4);
    }
}

}  // namespace
}  // namespace engine
