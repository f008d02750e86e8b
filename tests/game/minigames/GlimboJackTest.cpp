/*
 * Plays hands of blackjack through whole driver scripts and checks the end screen, the balance and
 * the save. A hand runs from the bet through the first card, hits and a stand to the dealer's turn
 * and the way home, with waits that let each step finish before the next input. The seed fixes the
 * cards, so an expected result holds only for its seed and its sequence of inputs. Log captures
 * show whether an input was accepted where the screen would not tell.
 */
#include <string>

#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

// Into the blackjack scene with the bet panel in place.
const std::string kEnterJack = "wait 0.5\nscene glimbojack\nwait 1.6\n";
// The player's first card has landed and its total has been shown.
const std::string kFirstCard = "wait 2\n";
const std::string kEndScreen = "print winLooseText\nprint winAmountText\nvar glimboReader\n";

class GlimboJackTest : public testing::GameSession {
  protected:
    void StartWith(int glimbos) {
        SeedSave([glimbos](Season3Save& save) { save.glimbos = glimbos; });
    }
};

// Seeds picked so the dealer's cards give each outcome to the same play: one hit, then stand.
TEST_F(GlimboJackTest, AWholeHandWonLostOrDrawnSettlesTheBalanceOnce) {
    struct Case {
        std::uint64_t seed;
        std::string play;
        std::string endScreen;
        int balance;
    };
    // The whole balance of 1001 is staked: a win doubles it to 2002, a loss leaves 0 and a draw
    // keeps 1001. The amount is shortened on screen to 1K, so the exact figures come from the
    // balance. The draw is played with the buttons instead of the keys.
    const Case cases[] = {
        {1, "key h\nwait 2\nkey s\n", "winLooseText: You win!\nwinAmountText: 1K\n", 2002},
        {5, "key h\nwait 2\nkey s\n", "winLooseText: You lost!\nwinAmountText: -1K\n", 0},
        {13, "tap BTN_Hit\nwait 2\ntap BTN_Stand\n", "winLooseText: Draw!\nwinAmountText: 0\n",
         1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        StartWith(1001);
        auto result = Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard + c.play +
                               "wait 14\nactive endScreen\n" + kEndScreen +
                               "wait 10\nactive glimbo\nvar glimboReader\n",
                           c.seed);
        // The same balance is expected on the end screen and again at home, so a second settlement
        // on the way would be caught.
        const std::string balance = "glimboReader: " + std::to_string(c.balance) + "\n";
        EXPECT_EQ(result.output,
                  "endScreen: true\n" + c.endScreen + balance + "glimbo: true\n" + balance);
        EXPECT_EQ(ReadSave().glimbos, c.balance);
    }
}

// The same won (seed 1) and lost (seed 5) hands, told in the player's language: Spanish
// exclamations open with their own mark, the word under the amount agrees with it.
TEST_F(GlimboJackTest, TheEndScreenSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        int glimbos;
        std::uint64_t seed;
        std::string endScreen;
    };
    // The word follows the number as shown, without its sign: in SL, 3 takes Glimbi and -2 takes
    // Glimba, while 1001 is shown as 1K and takes the plain plural Glimbov.
    const Case cases[] = {
        {"EN", 1001, 1, "You win!\nwinAmountText: 1K\nwinCaption: Glimbos\n"},
        {"SP", 1001, 1, "¡Victoria!\nwinAmountText: 1K\nwinCaption: Glimbos\n"},
        {"SL", 3, 1, "Zmaga!\nwinAmountText: 3\nwinCaption: Glimbi\n"},
        {"SL", 2, 5, "Poraz!\nwinAmountText: -2\nwinCaption: Glimba\n"},
        {"SL", 1001, 5, "Poraz!\nwinAmountText: -1K\nwinCaption: Glimbov\n"},
        {"PT", 1, 5, "Derrota!\nwinAmountText: -1\nwinCaption: Glimbo\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.glimbos));
        // The language goes into the save, so the game starts in it.
        SeedSave([&c](Season3Save& save) {
            save.glimbos = c.glimbos;
            save.set_language = c.language;
        });
        auto result = Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard +
                               "key h\nwait 2\nkey s\nwait 14\nprint winLooseText\n"
                               "print winAmountText\nprint winCaption\n",
                           c.seed);
        EXPECT_EQ(result.output, "winLooseText: " + c.endScreen);
    }
}

TEST_F(GlimboJackTest, HalfOfAnOddBalanceStakesItRoundedDown) {
    StartWith(1001);
    // The false button stakes half: 1001 / 2 gives 500, and losing it leaves 501.
    auto result = Play(kEnterJack + "tap BTN_PlaceBet:false\n" + kFirstCard +
                           "print stakeText\nkey h\nwait 2\nkey s\nwait 14\n" + kEndScreen,
                       5);
    EXPECT_EQ(result.output,
              "stakeText: Stake: 500\nwinLooseText: You lost!\nwinAmountText: -500\n"
              "glimboReader: 501\n");
    EXPECT_EQ(ReadSave().glimbos, 501);
}

TEST_F(GlimboJackTest, AnAceCountsElevenOnlyAsTheFirstCard) {
    // Seed 7 deals two aces. The first counts 11 and the second 1, so the total goes from 11 to 12
    // and not to 22.
    auto result = Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard +
                           "print cardScore\nprint playerScoreUItext\nkey h\nwait 2\n"
                           "print playerScoreUItext\n",
                       7);
    EXPECT_EQ(result.output, "cardScore: A\nplayerScoreUItext: 11\nplayerScoreUItext: 12\n")
        << "two aces as the first two cards make 12";
}

TEST_F(GlimboJackTest, TwentyOneDoesNotStandAndAHitThenGoesBust) {
    engine::LogCapture log;
    // Seed 3 makes 21 with two cards. The hit button must still be there, and the next card, worth
    // 8, takes the total to 29.
    auto result = Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard +
                           "key h\nwait 2\nprint playerScoreUItext\nactive BTN_Hit\nkey h\nwait 2\n"
                           "print playerScoreUItext\n",
                       3);
    EXPECT_EQ(result.output, "playerScoreUItext: 21\nBTN_Hit: true\nplayerScoreUItext: 29\n");
    EXPECT_TRUE(log.Contains("Player is bust!"));
    EXPECT_TRUE(log.Contains("Player hit"));
}

TEST_F(GlimboJackTest, TheStandKeyHandsTheTurnToTheDealer) {
    engine::LogCapture log;
    // The log has to show both steps, the key being accepted and the player's turn ending.
    Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard + "key s\nwait 3\n", 5);
    EXPECT_TRUE(log.Contains("Player stand"));
    EXPECT_TRUE(log.Contains("Player is standing"));
}

TEST_F(GlimboJackTest, KeysAreIgnoredBeforeTheBetAndWhileTheTotalIsShown) {
    engine::LogCapture log;
    // The first pair of keys comes before any bet and the second ten frames after it, before the
    // first card's total has been dealt with. Neither may reach the hand.
    Play(kEnterJack + "key h\nkey s\ntap BTN_PlaceBet:true\nframes 10\nkey h\nkey s\nwait 1\n", 5);
    EXPECT_FALSE(log.Contains("Player hit"));
    EXPECT_FALSE(log.Contains("Player stand"));
}

TEST_F(GlimboJackTest, TappingEverythingAtOnceStakesOnceAndEndsTheHand) {
    StartWith(1001);
    engine::LogCapture log;
    auto result =
        Play(kEnterJack +
                 "tap BTN_PlaceBet:true 3\ntap BTN_PlaceBet:false 2\nframes 40\n"
                 "tap BTN_Hit 6\ntap BTN_Stand 3\nkey h\nkey s\nprint stakeText\nwait 25\n"
                 "var glimboReader\n",
             7);
    const std::string& out = result.output;
    // The first line alone is compared, as the rest depends on how the hand ends.
    EXPECT_EQ(out.substr(0, out.find('\n')), "stakeText: Stake: 1K") << "all in was first";
    // With 1001 staked once the balance can only be 0, 1001 or 2002. A second stake or a double
    // settlement would give another figure.
    EXPECT_TRUE(out.ends_with("glimboReader: 0\n") || out.ends_with("glimboReader: 1001\n") ||
                out.ends_with("glimboReader: 2002\n"))
        << out;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "every piece of the table is wired";
}

TEST_F(GlimboJackTest, APlayerWithoutGlimbosPlaysForNothing) {
    StartWith(0);
    // With a stake of 0 the amount is 0 whoever wins, so the test does not depend on the cards.
    auto result = Play(kEnterJack + "tap BTN_PlaceBet:true\n" + kFirstCard +
                           "key s\nwait 16\nprint winAmountText\nvar glimboReader\n",
                       2);
    EXPECT_EQ(result.output, "winAmountText: 0\nglimboReader: 0\n");
    EXPECT_EQ(ReadSave().glimbos, 0);
}

TEST_F(GlimboJackTest, LeavingBeforeTheBetGoesHomeWithTheBalanceUnchanged) {
    StartWith(1001);
    engine::LogCapture log;
    // The way home is checked half a second after the tap, then the main scene six seconds later.
    auto result = Play(kEnterJack +
                       "tap Leave\nwait 0.5\nactive loadHome\nwait 6\nactive glimbo\n"
                       "var glimboReader\n");
    EXPECT_EQ(result.output, "loadHome: true\nglimbo: true\nglimboReader: 1001\n");
    EXPECT_TRUE(log.Contains("new tmp: 1001")) << "leaving settles a change of nothing";
}

TEST_F(GlimboJackTest, TheLeaveButtonRefusesOnceTheBetIsPlaced) {
    // Five frames after the bet the hand is under way, so the tap on Leave must not start the way
    // home even after three seconds.
    auto result = Play(kEnterJack +
                       "tap BTN_PlaceBet:true\nframes 5\ntap Leave\nwait 3\n"
                       "active loadHome\n");
    EXPECT_EQ(result.output, "loadHome: false\n");
}

TEST_F(GlimboJackTest, TheRulesSheetOpensAndCloses) {
    // The sheet's state is printed before opening, after opening and after closing, so a button
    // that does nothing would show.
    auto result = Play(kEnterJack +
                       "active rules\ntap ClickedBtn:rules\nactive rules\n"
                       "tap ClickedBtn:close\nactive rules\n");
    EXPECT_EQ(result.output, "rules: false\nrules: true\nrules: false\n");
}

}  // namespace
}  // namespace game
