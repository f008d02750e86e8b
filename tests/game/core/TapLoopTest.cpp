/*
 * Follows a tap through to the balance, xp, level and save. Each test seeds a save where it needs
 * one, plays a whole session from a script, and compares the printed labels and store values; some
 * then read the save back. Together they fix the rules for multipliers, levelling up, automatic
 * taps, very large balances and the first frame of the main scene.
 */
#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class TapLoopTest : public testing::GameSession {};

TEST_F(TapLoopTest, TapsAddGlimbosAndXpAndPublishThemToTheStore) {
    auto result = Play(
        "wait 0.5\n"
        "tap glimbo 7\n"
        "print glimbosText\n"
        "print xpText\n"
        "var glimboReader\n"
        "var xpReader\n");
    EXPECT_EQ(result.output, "glimbosText: 7\nxpText: XP: 7\nglimboReader: 7\nxpReader: 7\n");
}

TEST_F(TapLoopTest, MultipliersOfZeroOrLessStillAddOne) {
    // Used as they stand, these factors would give 0 glimbos and -15 xp for three taps. The
    // expected 3 of each means that every tap counts as one.
    SeedSave([](Season3Save& save) {
        save.multiplier = 0;
        save.xp_multiplier = -5;
    });
    auto result = Play("wait 0.5\ntap glimbo 3\nvar glimboReader\nvar xpReader\n");
    EXPECT_EQ(result.output, "glimboReader: 3\nxpReader: 3\n");
}

TEST_F(TapLoopTest, ReachingOrOvershootingTheXpNeededLevelsUpOnceAndDropsTheExcess) {
    struct Case {
        int xp;
        int xpMultiplier;
    };
    // 99 + 1 reaches the 100 needed exactly, while 95 + 40 = 135 overshoots it. Both must end with
    // 0 xp, so the extra 35 is not carried into level 2.
    for (Case c : {Case{99, 1}, Case{95, 40}}) {
        SCOPED_TRACE("xp " + std::to_string(c.xp) + " + " + std::to_string(c.xpMultiplier));
        SeedSave([&](Season3Save& save) {
            save.xp = c.xp;
            save.xp_multiplier = c.xpMultiplier;
        });
        auto result = Play(
            "wait 0.5\ntap glimbo\n"
            "var levelReader\nvar multiplier\nvar xpNeedReader\nvar xpReader\n"
            "print levelText\nprint xpNeedText\n");
        EXPECT_EQ(result.output,
                  "levelReader: 2\nmultiplier: 2\nxpNeedReader: 520\nxpReader: 0\n"
                  "levelText: Level:2\nxpNeedText: XP: 520\n");
        EXPECT_EQ(ReadSave().level, 2) << "a level-up saves at once";
    }
}

TEST_F(TapLoopTest, XpNeededCountsBoughtMultipliers) {
    SeedSave([](Season3Save& save) {
        save.xp = 99;
        save.multiplier = 4;  // three bought on top of level 1
    });
    auto result = Play("wait 0.5\ntap glimbo\nvar multiplier\nvar xpNeedReader\n");
    // The level-up raises the multiplier from 4 to 5. Level 2 with a multiplier of 2 needs 520, as
    // in the test above, so the three bought ones add 30.
    EXPECT_EQ(result.output, "multiplier: 5\nxpNeedReader: 550\n");
}

TEST_F(TapLoopTest, TheLevelLabelShowsTheWholeLevelNeverAbbreviated) {
    // Abbreviated, this level would read 1.23M.
    SeedSave([](Season3Save& save) { save.level = 1234567; });
    EXPECT_EQ(Play("wait 0.5\nprint levelText\n").output, "levelText: Level:1234567\n");
}

TEST_F(TapLoopTest, AutoTapperResumesAtItsLevelsInterval) {
    SeedSave([](Season3Save& save) { testing::Item(save, "AutoTapper").ItemLevel = 4; });
    // The start sequence resumes taps every 0.25 s about 0.1 s into the scene.
    auto result = Play("wait 1.16\nvar glimboReader\nwait 1\nvar glimboReader\n");
    // With the first tap at about 0.35 s, the others follow at 0.6, 0.85 and 1.1, so 4 have landed
    // by 1.16 s. One more second brings 4 more.
    EXPECT_EQ(result.output, "glimboReader: 4\nglimboReader: 8\n");
}

TEST_F(TapLoopTest, BigBalancesSurviveARestartExactly) {
    // 2^70 is too big for 64 bits, and a double would lose the single glimbo added by the tap. It
    // is about 1.1806 * 10^21, hence the label 1.18S.
    engine::BigInteger big = engine::BigInteger(1) << 70;
    SeedSave([&](Season3Save& save) { save.glimbos = big; });
    auto result = Play("wait 0.5\ntap glimbo\nvar glimboReader\nprint glimbosText\nwait 5.5\n");
    EXPECT_EQ(result.output, "glimboReader: " + (big + 1).str() + "\nglimbosText: 1.18S\n");
    EXPECT_EQ(ReadSave().glimbos, big + 1);
}

// The scene command stops right before the main scene's first frame, where the working copy
// has not yet been filled from the store.
TEST_F(TapLoopTest, ATapInTheMainScenesFirstFrameChangesNothing) {
    struct Case {
        const char* when;
        std::string before;
    };
    const Case cases[] = {
        {"at launch", ""},
        {"back from a mini-game", "wait 0.5\nscene glimbojack\nwait 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Values far from those of a new game, so a tap that published the unfilled working copy
        // would visibly wipe them, in the store or in the save.
        SeedSave([](Season3Save& save) {
            save.glimbos = 5000;
            save.level = 7;
            save.multiplier = 7;
            save.xpNeed = 1820;
        });
        // The 0.5 s wait after the first tap lets the working copy fill. The second tap then adds
        // the multiplier of 7, giving 5007.
        auto result = Play(c.before +
                           "scene SES3\ntap glimbo\nwait 0.5\nvar glimboReader\nvar levelReader\n"
                           "tap glimbo\nvar glimboReader\n");
        EXPECT_EQ(result.output, "glimboReader: 5000\nlevelReader: 7\nglimboReader: 5007\n")
            << "the first tap did nothing; the next counts";
        Season3Save saved = ReadSave();
        EXPECT_EQ(saved.glimbos, 5007);
        EXPECT_EQ(saved.level, 7);
    }
}

}  // namespace
}  // namespace game
