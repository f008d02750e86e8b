/*
 * Plays the wheel scene through driver scripts and checks money, prizes, timing and layout. The
 * first fixture plays a whole script under a random seed and works from the printed output, so
 * costs and prizes are read back or held to ranges. The second keeps one session alive between Run
 * calls, which lets a test pin where spins land and look at objects midway. Saves and
 * configuration are set before the game starts, and the waits follow the ten-second spin and the
 * shorter delays after it.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/wheel/FortuneWheelSES3.h"
#include "game/scenes/SceneKit.h"
#include "tests/game/GameSession.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

const std::string kEnterWheel = "wait 0.5\nscene glimbowheel\nwait 1\n";
// A whole spin: ten seconds of turning and a little more for the result to show.
const std::string kSpin = "tap TurnWheel\nwait 10.2\n";

// The first whole number printed for `name`; "1K" reads as 1000.
int Number(const std::string& output, const std::string& name) {
    const std::string key = name + ": ";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) {
        // No cost, prize or balance is negative, so -1 marks a name that was not printed.
        return -1;
    }
    std::size_t used = 0;
    // stoi stops at the first character that is not a digit and leaves the count of those read in
    // used, which locates a following K. A fraction is cut off, "1.6K" giving 1, so callers use
    // this only where whole numbers are shown.
    const int number = std::stoi(output.substr(at + key.size()), &used);
    return output[at + key.size() + used] == 'K' ? number * 1000 : number;
}

// The prize a finished spin shows: the second "winPriceText" line.
int Prize(const std::string& output) {
    // Searching from the end skips the cost, which the same label showed before the spin. The line
    // must be present, or substr throws.
    return Number(output.substr(output.rfind("winPriceText: ")), "winPriceText");
}

class FortuneWheelTest : public testing::GameSession {
  protected:
    void StartWith(int glimbos, int level = 1) {
        // The values are captured by copy, so the callback does not depend on this call's
        // arguments staying alive.
        SeedSave([glimbos, level](Season3Save& save) {
            save.glimbos = glimbos;
            save.level = level;
        });
    }

    // The cost the wheel draws for `seed` (at level 1 it shows unabbreviated).
    int CostFor(std::uint64_t seed) {
        return Number(Play(kEnterWheel + "print winPriceText\n", seed).output, "winPriceText");
    }
};

TEST_F(FortuneWheelTest, TheCostIsPaidOnlyWhenTheBalanceCoversIt) {
    // The cost is random but repeatable: the same seed and the same way into the scene draw it
    // again in the runs below. That allows a balance of exactly the cost, and one glimbo less.
    const int cost = CostFor(4);
    struct Case {
        int balance;
        std::string after;
    };
    const Case cases[] = {
        {cost, "glimboReader: 0\nstateText: spin cost:\nnotificationMSG: \n"},
        {cost - 1, "glimboReader: " + std::to_string(cost - 1) +
                       "\nstateText: spin cost:\nnotificationMSG: Not enough glimbos!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        StartWith(c.balance);
        auto result = Play(kEnterWheel +
                               "tap TurnWheel\nwait 1\nvar glimboReader\nprint stateText\n"
                               "print notificationMSG\n",
                           4);
        EXPECT_EQ(result.output, c.after);
        // A refused spin must leave the saved balance alone as well as the one on screen.
        EXPECT_EQ(ReadSave().glimbos, c.balance == cost ? 0 : c.balance);
    }
}

TEST_F(FortuneWheelTest, AtLevelOneTheCostAndThePrizeStayInTheirRanges) {
    // At level 1 the prizes are multiples of 200; they grow with the level, so this set holds for
    // level 1 only.
    const std::set<int> prizes{0, 200, 400, 600, 800, 1000};
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartWith(5000);
        auto result = Play(
            kEnterWheel + "print winPriceText\n" + kSpin + "print winPriceText\nvar glimboReader\n",
            seed);
        // Number takes the first match, which is the cost printed before the spin; Prize takes the
        // last.
        const int cost = Number(result.output, "winPriceText");
        EXPECT_GE(cost, 185);
        EXPECT_LE(cost, 454);
        const int prize = Prize(result.output);
        EXPECT_TRUE(prizes.contains(prize)) << result.output;
        // The balance must add up exactly: a cost of 300 and a prize of 600, for instance, leave
        // 5000 - 300 + 600 = 5300, on screen and in the save alike.
        EXPECT_EQ(Number(result.output, "glimboReader"), 5000 - cost + prize);
        EXPECT_EQ(ReadSave().glimbos, 5000 - cost + prize);
    }
}

TEST_F(FortuneWheelTest, SectorLabelsShowLevelScaledPrizesAndTheTopOnesTheWord) {
    StartWith(0, 3);
    // At level 3 the 200 sector reads 600 and the 800 sector 2.4K. Labels 4 and 5 return as 10 and
    // 11, because the two halves of the wheel carry the same prizes.
    auto result = Play(kEnterWheel +
                       "print textLabels:0\nprint textLabels:1\nprint textLabels:4\n"
                       "print textLabels:5\nprint textLabels:10\nprint textLabels:11\n");
    EXPECT_EQ(result.output,
              "textLabels:0: 0\ntextLabels:1: 600\ntextLabels:4: 2.4K\ntextLabels:5: Glimbos\n"
              "textLabels:10: 2.4K\ntextLabels:11: Glimbos\n");
}

TEST_F(FortuneWheelTest, WithoutAVideoNoSecondSpinIsOfferedAndThePrizeGoesHome) {
    // With no video to show, the scene has nothing to offer after the first spin and goes home by
    // itself.
    Configure(R"({"adsAvailable": false})");
    StartWith(5000);
    auto result = Play(kEnterWheel + "print winPriceText\n" + kSpin +
                           "print winPriceText\nwait 1.6\nactive SpinAgain\nactive TurnWheel\n"
                           "wait 10\nactive glimbo\nvar glimboReader\n",
                       2);
    const int cost = Number(result.output, "winPriceText");
    const int prize = Prize(result.output);
    // Only this part of the output is fixed; the cost and the prize around it depend on the seed.
    EXPECT_NE(result.output.find("SpinAgain: false\nTurnWheel: true\nglimbo: true\n"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(Number(result.output, "glimboReader"), 5000 - cost + prize);
    EXPECT_EQ(ReadSave().glimbos, 5000 - cost + prize);
}

TEST_F(FortuneWheelTest, LeavingIsRefusedOnceASpinIsPaid) {
    StartWith(5000);
    // Five frames are enough for the spin to be paid and far too few for it to end, so Leave is
    // tapped in mid-spin. Three seconds later the way home must still not have started.
    auto result =
        Play(kEnterWheel + "tap TurnWheel\nframes 5\ntap Leave\nwait 3\nactive loadHome\n");
    EXPECT_EQ(result.output, "loadHome: false\n");
}

class FortuneWheelSpinTest : public testing::LiveSession {
  protected:
    // Into the wheel with the next spins landing on the given offsets, in degrees.
    void EnterPinned(std::vector<int> offsets, int level) {
        SeedSave([level](Season3Save& save) {
            // Far more than a spin costs here, so no test in this fixture is refused for lack of
            // glimbos.
            save.glimbos = 100000;
            save.level = level;
        });
        Launch();
        Run(kEnterWheel);
        // The counter is shared by pointer because a lambda cannot change its own copies by
        // default, and because copies of the callback must go on counting together.
        auto next = std::make_shared<std::size_t>(0);
        // The hook is set after the scene is entered, since the wheel instance is needed to hold
        // it.
        FortuneWheelSES3::Instance()->sectorDraw = [offsets, next] {
            // Turns degrees into the sector index the wheel expects: 30 gives 0, 180 gives 5 and
            // 360 gives 11. Offsets must be multiples of 30 from 30 to 360; the list starts over
            // when it runs out.
            return offsets[(*next)++ % offsets.size()] / 30 - 1;
        };
    }
};

TEST_F(FortuneWheelSpinTest, TheRestingAngleGivesThePrize) {
    struct Case {
        int offset;
        const char* finished;
        std::string shown;
    };
    // The wheel turns in the negative direction, so an offset of 30 rests at -30, and a full 360
    // is reported as 0. Offsets half a turn apart, such as 30 and 210, pay the same. At level 2
    // the top prize of 1000 shows as 2K and the 800 as 1.6K.
    const Case cases[] = {
        {360, "finished: 0", "stateText: Too bad\nwinPriceText: 0 Glimbos!\n"},
        {180, "finished: -180", "stateText: Too bad\nwinPriceText: 0 Glimbos!\n"},
        {30, "finished: -30", "stateText: You win\nwinPriceText: 2K Glimbos!\n"},
        {210, "finished: -210", "stateText: You win\nwinPriceText: 2K Glimbos!\n"},
        {60, "finished: -60", "stateText: You win\nwinPriceText: 1.6K Glimbos!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset));
        EnterPinned({c.offset}, 2);
        // A new capture for each case keeps the resting angle of an earlier spin from matching.
        engine::LogCapture log;
        EXPECT_EQ(Run(kSpin + "print stateText\nprint winPriceText\n"), c.shown);
        EXPECT_TRUE(log.Contains(c.finished));
        // Ends the session so that the next case can seed its save and launch again. The framework
        // calls this once more after the test.
        TearDown();
    }
}

TEST_F(FortuneWheelSpinTest, TheWheelEasesInAndOutOverTenSeconds) {
    EnterPinned({30}, 1);
    FortuneWheelSES3& wheel = *FortuneWheelSES3::Instance();
    Run("tap TurnWheel\n");
    float turned = 0;
    float previous = 0;
    std::vector<float> perSecond;
    for (int second = 1; second <= 10; ++second) {
        Run("wait 1\n");
        // The rotation is negative and still counts whole turns at this point, so flipping the
        // sign gives the total degrees turned.
        turned = -wheel.Circle->rect().rotation;
        perSecond.push_back(turned - previous);
        previous = turned;
    }
    // The first second is compared with the fifth and the last with the sixth, the two in the
    // middle where the wheel is fastest.
    EXPECT_LT(perSecond.front(), perSecond[4] / 4) << "slow start";
    EXPECT_LT(perSecond.back(), perSecond[5] / 4) << "slow end";
    // 5 * 360 + 30 = 1830, so the tenth second must end exactly on the target.
    EXPECT_FLOAT_EQ(turned, 1830) << "five turns and the offset";
}

TEST_F(FortuneWheelSpinTest, AWatchedVideoGivesAFreeSecondSpinFromWhereTheFirstStopped) {
    Configure(R"({"adSeconds": 1})");
    // The first spin lands on 180, which pays nothing, and the second on 30, which pays 1000. The
    // balance can therefore rise only through the free spin.
    EnterPinned({180, 30}, 1);
    const std::string balance = Run("var glimboReader\n");
    Run(kSpin + "wait 1.6\n");
    EXPECT_EQ(Run("print stateText\nactive SpinAgain\n"), "stateText: Too bad\nSpinAgain: true\n");
    // Read after the first spin, so the cost is already taken off and the later comparison shows
    // that the second spin costs nothing.
    const std::string paid = Run("var glimboReader\n");
    engine::LogCapture log;
    // The close button pressed twice after the countdown: one free spin.
    Run("tap SpinAgain\nwait 1.1\ntap AdClose\ntap AdClose\nwait 10.2\n");
    EXPECT_EQ(log.Count("ADSMANAGER -- Give rewards to player --"), 1);
    EXPECT_EQ(Run("print stateText\nprint winPriceText\nvar glimboReader\nactive SpinAgain\n"),
              "stateText: You win\nwinPriceText: 1K Glimbos!\nglimboReader: " +
                  std::to_string(Number(paid, "glimboReader") + 1000) + "\nSpinAgain: false\n")
        << "the second spin is free and turns from -180 to -30";
    // A finished free spin must not bring another offer; the scene goes home instead.
    EXPECT_EQ(Run("wait 1.6\nactive SpinAgain\nwait 10\nactive glimbo\n"),
              "SpinAgain: false\nglimbo: true\n");
    // Confirms that the first spin was paid for, without which the free one would prove little.
    EXPECT_LT(Number(paid, "glimboReader"), Number(balance, "glimboReader"));
}

// The lower Leave closes the scene in four seconds: from then on no spin is paid for.
TEST_F(FortuneWheelSpinTest, OnceClosingHasBegunSpinIsOffAndTakesNothing) {
    EnterPinned({30}, 1);
    // The tap comes one second into the four-second closing, while the scene is still there to
    // react.
    Run("tap FinishTheGame\nwait 1\ntap TurnWheel\nwait 1\n");
    EXPECT_FALSE(FortuneWheelSES3::Instance()->spinButton->interactable) << "shown off";
    EXPECT_EQ(Run("print stateText\nvar glimboReader\n"),
              "stateText: spin cost:\nglimboReader: 100000\n");
    EXPECT_EQ(ReadSave().glimbos, 100000);
    // Checked again at home, where a late charge or payment would show.
    EXPECT_EQ(Run("wait 8\nactive glimbo\nvar glimboReader\n"),
              "glimbo: true\nglimboReader: 100000\n");
}

TEST_F(FortuneWheelSpinTest, ALeaveDuringTheSpinOffersNoVideoAndTheScenePaysBeforeGoingHome) {
    EnterPinned({30}, 1);
    const int before = Number(Run("var glimboReader\n"), "glimboReader");
    // The cost has to be read before the spin, because the prize later replaces it in the same
    // label.
    const int cost = Number(Run("print winPriceText\n"), "winPriceText");
    Run("tap TurnWheel\nwait 2\ntap FinishTheGame\n");
    // 2 + 8.2 seconds cover the whole spin. After 1.6 more the offer would normally be up, but
    // leaving has been asked for, and the way home has not begun yet.
    EXPECT_EQ(Run("wait 8.2\nprint winPriceText\nwait 1.6\nactive SpinAgain\nactive loadHome\n"),
              "winPriceText: 1K Glimbos!\nSpinAgain: false\nloadHome: false\n");
    // The prize of 1000 must arrive although the player left before the wheel stopped.
    EXPECT_EQ(Run("wait 10\nactive glimbo\nvar glimboReader\n"),
              "glimbo: true\nglimboReader: " + std::to_string(before - cost + 1000) + "\n");
}

TEST_F(FortuneWheelSpinTest, ALeaveWhileTheFreeSpinIsOfferedWithdrawsTheOffer) {
    EnterPinned({180}, 1);
    Run(kSpin + "wait 1.6\n");
    EXPECT_EQ(Run("active SpinAgain\ntap FinishTheGame\nactive SpinAgain\n"),
              "SpinAgain: true\nSpinAgain: false\n");
}

TEST_F(FortuneWheelSpinTest, ASkippedVideoGivesNoSpin) {
    Configure(R"({"adSeconds": 1})");
    EnterPinned({180, 30}, 1);
    Run(kSpin + "wait 1.6\n");
    const std::string paid = Run("var glimboReader\n");
    engine::LogCapture log;
    // Closing at 0.5 seconds falls inside the one-second countdown. The 11 seconds after it would
    // be enough for a free spin to finish if one had wrongly started.
    Run("tap SpinAgain\nwait 0.5\ntap AdClose\nwait 11\n");
    EXPECT_EQ(log.Count("ADSMANAGER -- Give rewards to player --"), 0);
    // paid holds the whole printed line, so this compares the balance with its label.
    EXPECT_EQ(Run("print stateText\nvar glimboReader\n"), "stateText: Too bad\n" + paid);
}

// Each sector's text, the top prizes' word included, stays inside its own sector (twelve
// sectors of 30 degrees) at a readable size, in every language.
TEST_F(FortuneWheelSpinTest, EverySectorTextStaysInsideItsSector) {
    constexpr float kHalfSector = 15;
    for (const char* code : AppLanguage::kCodes) {
        SCOPED_TRACE(code);
        SeedSave([code](Season3Save& save) { save.set_language = code; });
        Launch();
        Run(kEnterWheel);
        const engine::RectTransform& disc = engine::PlayScript::Find("Circle", false)->rect();
        // Corners and label centres are measured from the middle of the disc, so their angles can
        // be compared directly.
        const engine::Vec2 centre = disc.WorldCenter();
        const float radius = disc.WorldBounds().size.x / 2;
        for (const auto& label : FortuneWheelSES3::Instance()->textLabels) {
            const engine::RectTransform& box = label->rect();
            // The label's own centre sets the middle line of its sector, and its corners may stray
            // 15 degrees to either side.
            const engine::Vec2 axis = box.WorldCenter() - centre;
            const engine::Vec2 min = box.rectMin(), max = min + box.size();
            for (engine::Vec2 corner : {min, max, engine::Vec2{min.x, max.y}, {max.x, min.y}}) {
                // Labels may be rotated, so each corner goes through the label's own transform; an
                // upright bounding box would be larger than the text box.
                const engine::Vec2 out = box.localToWorld().Apply(corner) - centre;
                // remainder brings the difference into the range from -180 to 180 degrees. Without
                // it, directions of 179 and -179 degrees would seem 358 apart instead of 2.
                const float degrees =
                    std::abs(std::remainder(std::atan2(out.y, out.x) - std::atan2(axis.y, axis.x),
                                            2 * std::numbers::pi_v<float>)) *
                    180 / std::numbers::pi_v<float>;
                EXPECT_LE(degrees, kHalfSector) << label->gameObject().name << " " << label->text;
                EXPECT_LE(std::hypot(out.x, out.y), radius) << label->gameObject().name;
            }
            // A text could fit its sector by shrinking until nobody can read it, so the size
            // actually shown has a lower limit too.
            EXPECT_GE(label->shownFontSize(), kit::ReadableFontSize(label->fontSize))
                << label->text;
        }
        TearDown();
    }
}

}  // namespace
}  // namespace game
