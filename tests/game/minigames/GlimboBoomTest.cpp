/*
 * Plays the tapping duel through driver scripts and follows its winnings from the end screen to
 * the save. Each tap adds one to the player's force and the robot gains by itself; direction is
 * the difference between them, negative when the player leads, and the duel ends at 100 either
 * way. Amounts are big integers, since winnings grow with a level that has no fixed upper limit
 * here.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "game/core/AbbrevationUtility.h"
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"
#include "tests/game/minigames/MiniGameVisit.h"

namespace game {
namespace {

using engine::BigInteger;

class GlimboBoomTest : public testing::MiniGameVisit {
  protected:
    void Enter(const BigInteger& level, const BigInteger& glimbos, std::uint64_t seed = 1) {
        Visit("glimboboom", level, glimbos, seed);
    }

    static GlimboSpinnerGameMG& Duel() {
        return *engine::PlayScript::Find("GlimboSpinnerGameMG", true)
                    ->GetComponent<GlimboSpinnerGameMG>();
    }

    // Taps as fast as the driver can until the duel is decided; returns the taps it took.
    int TapUntilDecided() {
        int taps = 0;
        // The limit of 500 keeps a duel that never ends from hanging the test.
        for (; !Duel().endGame && taps < 500; ++taps) {
            Run("tap PlayerTap\n");
        }
        return taps;
    }

    BigInteger Balance() {
        const std::string line = Run("var glimboReader\n");
        // Cuts the number out of the line: in "glimboReader: 1000" and its newline the colon is at
        // 12, so the number starts at 14 and is 19 - 12 - 3 = 4 characters long.
        return BigInteger(line.substr(line.find(": ") + 2, line.size() - line.find(": ") - 3));
    }

    static bool ButtonPressed() {
        // A button held down rests at height 0; at any other height it counts as up.
        return engine::PlayScript::Find("PlayerTap", true)->rect().anchoredPosition.y == 0;
    }
};

TEST_F(GlimboBoomTest, FastTappingWinsThreeToSevenHundredTimesTheLevelOnceBackHome) {
    struct Case {
        std::uint64_t seed;
        BigInteger level;
    };
    // The last level is a one with sixty zeros, far beyond a 64-bit integer, so rounding or
    // overflow in the winnings would show.
    const Case cases[] = {{1, 1}, {2, 37}, {3, BigInteger("1" + std::string(60, '0'))}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + c.level.str());
        const BigInteger start = 1000;
        Enter(c.level, start, c.seed);
        EXPECT_LT(TapUntilDecided(), 200);
        EXPECT_EQ(Duel().direction, -100);
        EXPECT_EQ(Run("tapall PlayerTap\n"), "PlayerTap: 0\n") << "no button left to tap";
        EXPECT_EQ(Run("wait 1.1\nprint winLooseText\nactive endScreen\nactive glimbo\n"
                      "active explosion\n"),
                  "winLooseText: You win!\nendScreen: true\nglimbo: false\nexplosion: true\n");
        // The prize is on the balance as soon as the end screen shows, though not yet in the save.
        const BigInteger won = Balance() - start;
        EXPECT_GE(won, 300 * c.level);
        EXPECT_LE(won, 699 * c.level);
        // The winnings are a whole multiple of the level, with a factor from 300 to 699.
        EXPECT_EQ(won % c.level, 0);
        const std::string shown = AbbrevationUtility::AbbreviateNumber(won);
        EXPECT_EQ(Run("print winAmountText\n"), "winAmountText: " + shown + "\n");
        EXPECT_EQ(ReadSave().glimbos, start) << "the duel itself writes no save";

        Run("wait 12\n");
        EXPECT_EQ(Run("print glimbosText\n"),
                  "glimbosText: " + AbbrevationUtility::AbbreviateNumber(start + won) + "\n");
        EXPECT_EQ(ReadSave().glimbos, start + won);
    }
}

TEST_F(GlimboBoomTest, WithoutTapsTheRobotWinsAndItCostsNothing) {
    Enter(3, 500);
    // Steps by the second and stops once the duel is decided, or after 60 seconds.
    for (int second = 0; second < 60 && !Duel().endGame; ++second) {
        Run("wait 1\n");
    }
    EXPECT_EQ(Duel().direction, 100);
    EXPECT_EQ(Run("wait 1.1\nprint winLooseText\nprint winAmountText\nvar glimboReader\n"),
              "winLooseText: Too bad\nwinAmountText: 0\nglimboReader: 500\n");
    Run("wait 12\n");
    EXPECT_EQ(ReadSave().glimbos, 500);
}

TEST_F(GlimboBoomTest, ALeadOfNinetyNineGoesOnAndTheHundredthTapDecides) {
    Enter(1, 0);
    Run("frames 1\n");
    Duel().StopAllRoutines();  // the robot stays where it is
    // The robot may already be ahead when it is stopped. If it leads by 3, 3 + 99 = 102 taps put
    // the player exactly 99 in front, one short of winning.
    const int behind = int(Duel().robotForce - Duel().playerForce);
    Run("tap PlayerTap " + std::to_string(behind + 99) + "\n");
    EXPECT_EQ(Duel().direction, -99);
    EXPECT_EQ(Run("wait 0.5\nactive PlayerTap\nactive glimbo\n"),
              "PlayerTap: true\nglimbo: true\n");
    Run("tap PlayerTap\n");
    EXPECT_TRUE(Duel().endGame);
    EXPECT_EQ(Run("active PlayerTap\n"), "PlayerTap: false\n");
}

TEST_F(GlimboBoomTest, ATapWhileTheButtonIsStillDownPopsItBackUp) {
    Enter(1, 0);
    Run("wait 0.5\n");
    EXPECT_FALSE(ButtonPressed());
    Run("tap PlayerTap\n");
    EXPECT_TRUE(ButtonPressed());
    Run("tap PlayerTap\n");
    EXPECT_FALSE(ButtonPressed()) << "a second tap within 0.2 s toggles it back";
    Run("tap PlayerTap\n");
    EXPECT_TRUE(ButtonPressed());
    // 0.2 s after the first tap its own release still lifts the button, third tap or not.
    Run("wait 0.15\n");
    EXPECT_FALSE(ButtonPressed());
    // 0.25 seconds outlast the 0.2 second release of this last tap, so the button ends up.
    Run("tap PlayerTap\nwait 0.25\n");
    EXPECT_FALSE(ButtonPressed());
}

}  // namespace
}  // namespace game
