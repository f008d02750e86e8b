/*
 * Plays short scripts in a launched game and compares the printed lines with what a player should
 * see after a tap, a level-up or a video. A save seeded before Launch sets the starting state, and
 * each later script carries on in the same session.
 */
#include <string>

#include "engine/ui/Slider.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/GameManager.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// What a newcomer sees in the main scene: what to do, what each tap gave, and a new level.
class FirstMinuteTest : public testing::LiveSession {};

TEST_F(FirstMinuteTest, TheTapHintShowsOnlyUntilANewPlayersFirstTap) {
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive tapHint\ntap glimbo\nactive tapHint\n"),
              "tapHint: true\ntapHint: false\n");
    // The first session is ended by hand so that the next Launch starts from the seeded save.
    TearDown();
    SeedSave([](Season3Save& save) { save.xp = 3; });
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive tapHint\n"), "tapHint: false\n") << "one who has tapped";
}

TEST_F(FirstMinuteTest, EveryTapShowsItsGainAbbreviatedRisingAndThenGone) {
    SeedSave([](Season3Save& save) { save.multiplier = 1500; });
    Launch();
    EXPECT_EQ(Run("wait 0.5\ntap glimbo\nprint gainLabel\ntapall gainText\n"),
              "gainLabel: +1.5K\ngainText: 1\n");
    // The text of the first tap is still up when two more join it, hence 3.
    EXPECT_EQ(Run("tap glimbo 2\ntapall gainText\nwait 1.5\ntapall gainText\n"),
              "gainText: 3\ngainText: 0\n");
}

TEST_F(FirstMinuteTest, ALevelUpIsCheeredAndTheBarStartsTheNewLevelAtOnce) {
    // One xp short of the next level, so a single tap levels up.
    SeedSave([](Season3Save& save) { save.xp = 99; });
    Launch();
    EXPECT_EQ(Run("wait 0.5\nactive levelUpCheer\ntap glimbo\n"
                  "active levelUpCheer\nprint levelUpText\nprint xpText\nprint xpNeedText\n"),
              "levelUpCheer: false\nlevelUpCheer: true\nlevelUpText: Level 2!\n"
              "xpText: XP: 0\nxpNeedText: XP: 520\n");
    EXPECT_EQ(GameManager::Instance()->xpSlider->value(), 0.0f) << "not full until the next tap";
    EXPECT_EQ(Run("wait 2\nactive levelUpCheer\n"), "levelUpCheer: false\n");
}

TEST_F(FirstMinuteTest, AVideosPayoutShowsItsAmount) {
    SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    Launch();
    Run("wait 0.3\ntap BTN_Display:freeglimbos\ntap BTN_Display:freeglimbos\nwait 5.1\n"
        "tap AdClose\nframes 2\n");
    const std::string balance = Run("var glimboReader\n");
    // The offset of 2 skips the colon and space: "glimboReader: 1001" reads as 1001 and leaves
    // 1000 paid.
    const long paid = std::stol(balance.substr(balance.find(": ") + 2)) - 1;  // and one tap
    ASSERT_GT(paid, 800);
    EXPECT_EQ(Run("print gainLabel\n"),
              "gainLabel: +" + AbbrevationUtility::AbbreviateNumber(paid) + "\n");
}

}  // namespace
}  // namespace game
