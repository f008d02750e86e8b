/*
 * Checks two timed effects of tapping: the counter label shakes once taps come fast enough, and
 * the auto tapper keeps its pace when enabled twice.
 */
#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "game/core/GameManager.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class TapFeedbackTest : public testing::LiveSession {
  protected:
    // Whether the counter label leaves its rest position within the next few frames.
    bool LabelJitters() {
        engine::GameObject* label = engine::PlayScript::Find("glimbosText", false);
        engine::Vec2 rest = label->rect().anchoredPosition;
        bool moved = false;
        for (int frame = 0; frame < 6; ++frame) {
            Frame();
            // Every frame is compared, since a shaking label may pass through its rest position
            // again by the last one.
            moved = moved || !(label->rect().anchoredPosition == rest);
        }
        return moved;
    }
};

TEST_F(TapFeedbackTest, TheSixthTapInASecondShakesAndTheFifthDoesNot) {
    Launch();
    Run("wait 0.2\ntap glimbo 5\n");
    EXPECT_FALSE(LabelJitters());
    Run("tap glimbo\n");
    EXPECT_TRUE(LabelJitters());
    Run("wait 1.2\ntap glimbo\n");
    EXPECT_FALSE(LabelJitters()) << "a new one-second period counts from zero";
}

TEST_F(TapFeedbackTest, EnablingAutoTapAgainLeavesOneTapperAtTheLatestInterval) {
    Launch();
    Run("wait 0.5\n");
    GameManager::Instance()->EnableAutoTap(0.5f);
    GameManager::Instance()->EnableAutoTap(0.25f);
    // At 0.25 s, taps fall at 0.25, 0.5, 0.75 and 1.0, which makes 4. A tapper left over at 0.5 s
    // would add two more.
    EXPECT_EQ(Run("wait 1.01\nvar glimboReader\n"), "glimboReader: 4\n");
}

}  // namespace
}  // namespace game
