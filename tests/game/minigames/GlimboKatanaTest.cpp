/*
 * Plays the katana minigame through scripted swipes, taps and waits, and checks its timing, pay,
 * exits, blade streak and result text. A typical test enters at a chosen level, steps frame by
 * frame to the first glimbo, swipes, then steps to the end of the slicing. The helpers have to run
 * in that order, because each waits for the state that follows the one before. Results are read
 * from printed labels, from the KatanaGameManager instance and from the save, on top of the 1000
 * glimbos that Enter starts with.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/katana/BladeTrail.h"
#include "game/minigames/katana/KatanaGameManager.h"
#include "game/scenes/SceneKit.h"
#include "tests/game/minigames/MiniGameVisit.h"

namespace game {
namespace {

using engine::BigInteger;

constexpr double kFrame = 1.0 / 60;
constexpr int kGlimbos = 1000;
// A swipe across the spawn point, far longer than the threshold.
const std::string kSlice = "swipe 300 900 780 900\n";

class GlimboKatanaTest : public testing::MiniGameVisit {
  protected:
    void Enter(const BigInteger& level, std::uint64_t seed = 1) {
        Visit("glimbokatana", level, kGlimbos, seed);
    }

    static KatanaGameManager& Katana() { return *KatanaGameManager::Instance(); }

    // A filled list marks the start of the slicing and endGame its close, so both are needed to
    // tell the slicing from what comes before and after.
    static bool Slicing() { return !Katana().SliceAbleGlimbos.empty() && !Katana().endGame; }

    // Frame by frame to the first glimbo; returns the seconds it took.
    double UntilFirstGlimbo() {
        int frames = 0;
        // 600 frames are 10 s: a glimbo that fails to appear ends the loop instead of hanging the
        // test, and the 10 s returned then breaks the 7.6 s limit below.
        for (; !Slicing() && frames < 600; ++frames) {
            Run("frames 1\n");
        }
        return frames * kFrame;
    }

    // Frame by frame to the end of the slicing; returns the seconds it lasted.
    double UntilTheEnd() {
        int frames = 0;
        // 4000 frames are about 66.7 s, which leaves room for the full minute that slicing lasts
        // from level 30.
        for (; !Katana().endGame && frames < 4000; ++frames) {
            Run("frames 1\n");
        }
        return frames * kFrame;
    }

    // Returns the whole printed line with its name and newline, so a score of 120 compares as
    // "scoreText: +120\n".
    std::string Score() { return Run("print scoreText\n"); }
};

TEST_F(GlimboKatanaTest, SlicingLastsTwoToThreeAndAHalfSecondsAtLevelOneAndAMinuteFromThirty) {
    struct Case {
        BigInteger level;
        std::uint64_t seed;
        double least, most;
    };
    // Level 1 runs under three seeds because its length varies within a range. The 30-digit level
    // checks that the minute is a ceiling and that the length does not overflow.
    const Case cases[] = {
        {1, 1, 2, 3.5},
        {1, 2, 2, 3.5},
        {1, 3, 2, 3.5},
        {30, 4, 60, 60},
        {BigInteger("123456789012345678901234567890"), 5, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.level.str() + ", seed " + std::to_string(c.seed));
        Enter(c.level, c.seed);
        const double before = UntilFirstGlimbo();
        EXPECT_GE(before, 5) << "the countdown and the prompt come first";
        EXPECT_LE(before, 7.6);
        const double slicing = UntilTheEnd();
        // Both ends are seen at whole frames, so the measured length may be off by a frame or two.
        EXPECT_GE(slicing, c.least - 2 * kFrame);
        EXPECT_LE(slicing, c.most + 2 * kFrame);
    }
}

TEST_F(GlimboKatanaTest, EachSwipePaysFourTimesTheLevelAndATapOrAFiftyPixelDragNothing) {
    Enter(30);
    Run("wait 2\n" + kSlice);
    EXPECT_EQ(Score(), "scoreText: +0\n") << "nothing to slice during the countdown";
    UntilFirstGlimbo();
    struct Case {
        const char* gesture;
        const char* score;
    };
    const Case cases[] = {
        {"swipe 300 900 349 900", "+0"},    // shorter than the threshold
        {"swipe 300 900 350 900", "+0"},    // exactly the threshold
        {"swipe 300 900 330 940", "+0"},    // exactly the threshold, slanted
        {"swipe 500 500 500 500", "+0"},    // a tap
        {"swipe 300 900 351 900", "+120"},  // just past it
        {"swipe 540 200 540 1500", "+240"}, {"swipe 900 300 200 1400", "+360"},
    };
    // All gestures go into one game, so the scores add up and the order of the cases matters: at
    // level 30 a swipe pays 4 * 30 = 120, and three of them reach 360.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        Run(std::string(c.gesture) + "\n");
        EXPECT_EQ(Score(), "scoreText: " + std::string(c.score) + "\n");
    }
}

TEST_F(GlimboKatanaTest, TheLastGlimboIsSlicedAtTheEndAndLaterSwipesAddNothing) {
    struct Case {
        BigInteger level;
        int swipes;
    };
    const Case cases[] = {
        {7, 0},
        {31, 3},
        {BigInteger("5000000000000000000000000000"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.level.str());
        Enter(c.level);
        UntilFirstGlimbo();
        for (int i = 0; i < c.swipes; ++i) {
            Run(kSlice);
        }
        UntilTheEnd();
        // Two swipes come right after the end and one more 5.1 s later, so both the moment of the
        // stop and the time of the shown result are covered.
        Run(kSlice + kSlice + "wait 5.1\n" + kSlice);
        EXPECT_EQ(engine::PlayScript::Find("BreakableGlimbo", true), nullptr)
            << "no glimbo waits after the end";
        // The extra one is the last glimbo, sliced by the game itself: level 31 with 3 swipes pays
        // 4 * 31 * 4 = 496, and level 7 without a swipe still pays 28.
        const BigInteger paid = 4 * c.level * (c.swipes + 1);
        EXPECT_EQ(Katana().score, paid);
        EXPECT_EQ(Run("var glimboReader\n"), "glimboReader: " + (kGlimbos + paid).str() + "\n");
        EXPECT_EQ(ReadSave().glimbos, kGlimbos) << "the game itself writes no save";

        Run("wait 12\n");
        EXPECT_EQ(Run("active glimbo\n"), "glimbo: true\n") << "back in the main scene";
        // The payout is in the live balance before this, but reaches the save with the return to
        // the main scene.
        EXPECT_EQ(ReadSave().glimbos, kGlimbos + paid);
    }
}

TEST_F(GlimboKatanaTest, LeavingWorksUntilTheSlicingStartsAndThenTheVisitPaysOut) {
    Enter(3);
    Run("wait 2\ntap Leave\nwait 6\n");
    EXPECT_EQ(Run("active glimbo\n"), "glimbo: true\n") << "left during the countdown";

    Enter(3);
    UntilFirstGlimbo();
    // With the slicing under way the tap on Leave has no effect, so the spawn point must still be
    // active a second later.
    Run(kSlice + "tap Leave\nwait 1\n");
    EXPECT_EQ(Run("active SpawnPoint\n"), "SpawnPoint: true\n");
    UntilTheEnd();
    // One swipe and the last glimbo at level 3 give 4 * 3 * 2 = 24, so 1024 is expected.
    EXPECT_EQ(Run("wait 5.5\nvar glimboReader\n"),
              "glimboReader: " + std::to_string(kGlimbos + 4 * 3 * 2) + "\n");
}

// The result shows for five seconds before the trip home: a quit then keeps the payout.
TEST_F(GlimboKatanaTest, AQuitWhileTheResultIsShownKeepsThePayout) {
    struct Case {
        double after;
        const char* shown;
    };
    const Case cases[] = {{1, "countDown: Stop!\n"}, {4, "countDown: You win...\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Enter(5);
        UntilFirstGlimbo();
        Run(kSlice);
        UntilTheEnd();
        EXPECT_EQ(Run("wait " + std::to_string(c.after) + "\nprint countDown\n"), c.shown);
        // Quitting here skips the trip home, so the save read next can have the payout only if
        // leaving the app wrote it.
        app_->Leave();
        EXPECT_EQ(ReadSave().glimbos, kGlimbos + 4 * 5 * 2);
    }
}

TEST_F(GlimboKatanaTest, TheBladeLeavesAStreakAlongASwipeThatFadesWithinAQuarterSecond) {
    Enter(1);
    const BladeTrail& trail =
        *engine::PlayScript::Find("bladeTrail", true)->GetComponent<BladeTrail>();
    Run("swipe 540 960 540 960\n");
    EXPECT_LE(trail.pointCount(), 1u) << "a tap draws no streak";
    Run(kSlice);
    EXPECT_GE(trail.pointCount(), 6u);
    Run("wait 0.3\n");
    EXPECT_EQ(trail.pointCount(), 0u);
}

TEST_F(GlimboKatanaTest, TheBigTextCountsDownPromptsAndShowsTheResult) {
    Enter(2);
    std::string shown;
    // The waits add up, so the text is read 1.5, 2.5 and 3.5 s after entering, about the middle of
    // each number's second.
    for (double at : {1.5, 1.0, 1.0}) {
        Run("wait " + std::to_string(at) + "\n");
        shown += Run("print countDown\n");
    }
    EXPECT_EQ(shown, "countDown: 3\ncountDown: 2\ncountDown: 1\n");
    UntilFirstGlimbo();
    UntilTheEnd();
    // Read just after the end, about 3.1 s later and about 5.1 s later. Nothing was swiped, so the
    // last glimbo alone pays 4 * 2 = 8.
    EXPECT_EQ(
        Run("frames 1\nprint countDown\nwait 3.1\nprint countDown\nwait 2\nprint countDown\n"),
        "countDown: Stop!\ncountDown: You win...\ncountDown: 8 Glimbos!\n");
}

// The widest result a player can see ("888.88Qu" glimbos) stays on the screen at a readable
// size in every language.
TEST_F(GlimboKatanaTest, TheWidestResultLineFitsInEveryLanguage) {
    for (const char* code : AppLanguage::kCodes) {
        SCOPED_TRACE(code);
        // The previous language's session has to be gone before the new save is seeded, and the
        // save seeded before Launch, for the game to start in the new language.
        script_.reset();
        app_.reset();
        SeedSave([code](Season3Save& save) {
            save.set_language = code;
            save.displayedWelcome = true;
        });
        Launch(1);
        Run("wait 0.5\nscene glimbokatana\n");
        UntilFirstGlimbo();
        UntilTheEnd();
        // Set between the end of the slicing and the result line, which appears about 5 s later
        // and so is built from this number.
        Katana().score = BigInteger("888880000000000000000");
        Run("wait 5.2\n");
        engine::Label& line = *Katana().countDown;
        ASSERT_NE(line.text.find("888.88Qu"), std::string::npos) << line.text;
        const engine::Vec2 text = line.textSize();
        const engine::Vec2 room = line.rect().size();
        EXPECT_TRUE(text.x <= room.x + 0.5f && text.y <= room.y + 0.5f)
            << line.text << " needs " << text.x << " x " << text.y;
        // Fitting the box is not enough, as a label could fit by shrinking its text too far.
        EXPECT_GE(line.shownFontSize(), kit::ReadableFontSize(line.fontSize)) << line.text;
    }
}

}  // namespace
}  // namespace game
