/*
 * Plays the roulette minigame from a seeded save and checks the board, the betting rules, the
 * wheel, the prize, the second chance and the layout of the hint. StartWith writes the save,
 * launches with a seed and enters the scene; the tests then pick board positions, wait and read
 * labels, variables and active objects by name. The seed fixes the board and the ball, so a test
 * can choose to win or lose by the position it picks. Waits are tuned to the robot's turns, 2.5 s
 * apart, so a change to the game's timing shifts what many tests see.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

const std::string kEnterRoulette = "wait 0.5\nscene glimboroulette\nwait 1\n";
// From a pick in the first second past the ball's result: betting closes 8.5 s in, the ball
// is spun 6 s later, rolls for at most 6.5 s and its number shows for 2 s.
const std::string kToTheResult = "wait 23\n";

// The value printed for NAME in `out`.
std::string Printed(const std::string& out, const std::string& name) {
    // The colon and space end the key, so "betLabels:1" does not match the line of "betLabels:11".
    // For "prize: 12\n" the value starts at 7 and the newline is at 9, which leaves two
    // characters. A name that was not printed gives an empty string.
    const std::string key = name + ": ";
    const auto at = out.find(key);
    return at == std::string::npos
               ? ""
               : out.substr(at + key.size(), out.find('\n', at) - at - key.size());
}

class GlimboRouletteTest : public testing::LiveSession {
  protected:
    // The save must be written before Launch, and the one second spent by kEnterRoulette counts
    // towards the times used in the tests.
    void StartWith(engine::BigInteger glimbos, engine::BigInteger level, std::uint64_t seed) {
        SeedSave([&](Season3Save& save) {
            save.glimbos = glimbos;
            save.level = level;
        });
        Launch(seed);
        Run(kEnterRoulette);
    }

    // The numbers of the board (or of the wheel), by position.
    std::vector<int> Numbers(const std::string& field) {
        // All twelve prints go out as one script and are then picked out of its output by name. A
        // value that is missing or not a number makes std::stoi throw, which fails the test.
        std::string lines;
        for (int k = 0; k < 12; ++k) {
            lines += "print " + field + ":" + std::to_string(k) + "\n";
        }
        const std::string out = Run(lines);
        std::vector<int> numbers;
        for (int k = 0; k < 12; ++k) {
            numbers.push_back(std::stoi(Printed(out, field + ":" + std::to_string(k))));
        }
        return numbers;
    }

    // An empty label and a label that printed no line both come back as "", so an expected "" does
    // not tell the two apart.
    std::string Show(const std::string& name) { return Printed(Run("print " + name + "\n"), name); }
    std::string Var(const std::string& name) { return Printed(Run("var " + name + "\n"), name); }
    bool Active(const std::string& name) {
        return Printed(Run("active " + name + "\n"), name) == "true";
    }
    // Takes a board position from 0 to 11, not the number shown there.
    void Pick(int position) { Run("tap PlaceBetOnNumber:" + std::to_string(position) + "\n"); }
};

TEST_F(GlimboRouletteTest, ABoughtCabinetInTheMainSceneOpensTheTable) {
    SeedSave([](Season3Save& save) {
        save.displayedWelcome = true;
        auto& cabinet = testing::Item(save, "GlimboRoulette");
        cabinet.ItemLevel = 2;
        cabinet.Unlocked = true;
        cabinet.ACTimer = -1;
    });
    Launch();
    // Enters through the cabinet's own button in the main scene, where the other tests jump to the
    // table with the scene command.
    Run("wait 0.5\ntap LoadGame:glimboroulette\nwait 6\n");
    EXPECT_TRUE(Active("PlaceBetOnNumber:11"));
    EXPECT_TRUE(Active("Leave"));
}

TEST_F(GlimboRouletteTest, TwelveDistinctNumbersFromOneTo35OnBoardAndWheelAlikeAndBySeed) {
    StartWith(0, 1, 7);
    const std::vector<int> board = Numbers("betBoardLabels");
    EXPECT_EQ(Numbers("betLabels"), board) << "segment k shows the number of board position k";
    EXPECT_EQ(std::set<int>(board.begin(), board.end()).size(), 12u);
    EXPECT_GE(*std::min_element(board.begin(), board.end()), 1);
    EXPECT_LE(*std::max_element(board.begin(), board.end()), 35);

    // Ends the whole session and sets up a new one, so that the second board comes from the seed
    // and not from state left by the first.
    TearDown();
    SetUp();
    StartWith(0, 1, 7);
    EXPECT_EQ(Numbers("betBoardLabels"), board) << "the same seed deals the same board";
}

TEST_F(GlimboRouletteTest, ChipsNeverShareANumberAndTheRobotsIsRefused) {
    StartWith(0, 1, 2);
    const std::vector<int> board = Numbers("betBoardLabels");
    Pick(0);
    EXPECT_EQ(Show("playerBet"), std::to_string(board[0]));
    Pick(1);
    EXPECT_EQ(Show("playerBet"), std::to_string(board[1])) << "the chip moves freely";
    std::set<std::string> robotNumbers;
    // Seven seconds after a pick made in the first second stay inside the betting time, so a
    // refused pick is refused for the robot's chip and not because betting has closed.
    for (int second = 0; second < 7; ++second) {
        Run("wait 1\n");
        const std::string robot = Show("robotBet");
        EXPECT_NE(robot, Show("playerBet"));
        robotNumbers.insert(robot);
        // A dash means the robot has no number yet, so there is nothing to try to take.
        if (robot == "-") {
            continue;
        }
        // The label shows a number but Pick needs a position. The numbers on the board are
        // distinct, so the search gives exactly one.
        const auto at = std::find(board.begin(), board.end(), std::stoi(robot));
        Pick(static_cast<int>(at - board.begin()));
        EXPECT_EQ(Show("playerBet"), std::to_string(board[1])) << "the robot's number is taken";
    }
    EXPECT_GE(robotNumbers.size(), 2u) << "the robot moved during betting";
}

TEST_F(GlimboRouletteTest, BettingClosesThreeRobotTurnsAfterTheFirstPick) {
    StartWith(0, 1, 2);
    Run("wait 8\n");
    EXPECT_EQ(Show("toWin"), "") << "robot turns before any pick do not count";
    Pick(3);  // 9 s in: the turns counted 11, 13.5 and 16 s in close betting
    // 9 s plus 6.8 s is 15.8 s, just short of the third counted turn at 16 s; the next 0.4 s leads
    // past it to 16.2 s.
    Run("wait 6.8\n");
    EXPECT_EQ(Show("toWin"), "");
    Run("wait 0.4\n");
    EXPECT_EQ(Show("toWin"), "Prize");
    const std::string player = Show("playerBet");
    Pick(4);
    EXPECT_EQ(Show("playerBet"), player) << "the chips are locked";
}

// Parked beside the table while the bets are placed, the wheel stands still; it turns once
// it has slid into view.
TEST_F(GlimboRouletteTest, TheWheelTurnsOnlyInView) {
    StartWith(0, 1, 2);
    const auto turn = [] { return engine::PlayScript::Find("rotatePlate", true)->rect().rotation; };
    const float parked = turn();
    Run("wait 1\n");
    EXPECT_EQ(turn(), parked);
    Pick(3);
    // The pick falls about 2 s in, so the robot's turns at 3.5, 6 and 8.5 s close betting and the
    // wheel has slid in by 11 s.
    Run("wait 9\n");
    const float shown = turn();
    Run("wait 0.5\n");
    EXPECT_NE(turn(), shown);
}

TEST_F(GlimboRouletteTest, AWinPaysExactlyThePrizeEvenPastSixtyFourBitsAndSaves) {
    // 10^16 times the draw is past the largest 64-bit integer.
    const engine::BigInteger level("10000000000000000");
    StartWith(5, level, 3);  // seed 3's ball stops in segment 5
    Pick(5);
    Run(kToTheResult);
    EXPECT_FALSE(Active("secondChance")) << "a won game offers no second chance";
    EXPECT_TRUE(Active("endScreen"));
    EXPECT_EQ(Show("endscreenStatus"), "You win");
    // The 5 glimbos owned at the start are taken off again. They also show that the sum is exact,
    // since a double could not hold a 5 beside a prize of some 10^20.
    const engine::BigInteger prize = engine::BigInteger(Var("glimboReader")) - 5;
    // The draw lies between 9000 and 16999. Even the lowest prize, 9 * 10^19, is above 2^64, and
    // the remainder of zero below shows that no digit was rounded.
    EXPECT_GE(prize, level * 9000);
    EXPECT_LE(prize, level * 16999);
    EXPECT_EQ(prize % level, 0);
    EXPECT_EQ(ReadSave().glimbos, prize + 5) << "saved at once";
    Run("wait 12\n");
    EXPECT_TRUE(Active("glimbo")) << "home in the main scene";
    EXPECT_EQ(engine::BigInteger(Var("glimboReader")), prize + 5);
}

TEST_F(GlimboRouletteTest, ALossCostsNothingAndADeclinedSecondChanceGoesHome) {
    Configure(R"({"adsAvailable": false})");
    engine::LogCapture log;
    StartWith(777, 3, 4);  // seed 4's ball stops in segment 10
    const std::vector<int> board = Numbers("betBoardLabels");
    // Position 0 loses because the ball stops in segment 10 under this seed, and segment k carries
    // the number of position k.
    Pick(0);
    Run(kToTheResult);
    EXPECT_TRUE(
        log.Contains("The ball landed on: " + std::to_string(board[10]) + " | Segment: 10"));
    EXPECT_EQ(Show("prize"), std::to_string(board[10])) << "the landed number is shown";
    EXPECT_TRUE(Active("secondChance"));
    EXPECT_FALSE(Active("endScreen"));
    Run("tap ClickAds\nframes 1\n");
    EXPECT_TRUE(Active("warning")) << "the family notice opens beside the video button";
    // With ads unavailable the tap on NewGame must neither replay the game nor close the panel;
    // SkipSecondChance is what leads on to the end screen.
    Run("tap Close\nframes 1\ntap NewGame\nwait 1\n");
    EXPECT_TRUE(Active("secondChance")) << "without a video the panel waits";
    EXPECT_EQ(Show("notificationMSG"), "No video right now. Try again later.");
    Run("tap SkipSecondChance\nframes 2\n");
    EXPECT_FALSE(Active("secondChance"));
    EXPECT_EQ(Show("endscreenStatus"), "Too bad");
    EXPECT_EQ(Show("endscreenWin"), "0");
    Run("wait 12\n");
    EXPECT_TRUE(Active("glimbo"));
    EXPECT_EQ(Var("glimboReader"), "777");
    EXPECT_EQ(ReadSave().glimbos, 777);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GlimboRouletteTest, AWatchedVideoReplaysOnceAndEndsAtTheBallsStop) {
    Configure(R"({"adSeconds": 1})");
    engine::LogCapture log;
    StartWith(0, 1, 1);
    const std::vector<int> board = Numbers("betBoardLabels");
    Pick(0);
    // The video lasts 1 s, so closing it after 0.5 s counts as skipping it.
    Run(kToTheResult + "tap NewGame\nwait 0.5\ntap AdClose\nwait 0.5\n");
    EXPECT_TRUE(Active("secondChance")) << "a skipped video replays nothing";
    // After 1.1 s the video has been watched. The second tap on AdClose checks that one video
    // gives one reward, which the log count of 1 confirms.
    Run("tap NewGame\nwait 1.1\ntap AdClose\ntap AdClose\nframes 2\n");
    EXPECT_EQ(log.Count("ADSMANAGER -- Give rewards to player --"), 1);
    EXPECT_FALSE(Active("secondChance"));
    EXPECT_EQ(Show("prize"), "") << "the last game's number is gone from under the board";
    EXPECT_EQ(Show("playerBet"), std::to_string(board[0])) << "the earlier number still counts";
    Pick(5);
    EXPECT_EQ(Show("playerBet"), std::to_string(board[5])) << "betting is open again";
    // Three robot turns, the wheel's 6 s and the ball: the end screen follows its stop.
    for (int second = 0; second < 30 && !Active("endScreen"); ++second) {
        EXPECT_FALSE(Active("secondChance")) << "one second chance only";
        Run("wait 1\n");
    }
    EXPECT_TRUE(Active("endScreen"));
    Run("wait 5.2\n");
    EXPECT_TRUE(Active("loadHome")) << "home 5 s after the replay's end screen";
}

using Bounds = engine::RectTransform::Bounds;

// Where a centred label's text is drawn.
Bounds TextBounds(engine::Label& label) {
    // Half of the spare room goes on each side: a text 300 wide in a box 400 wide from x = 100
    // starts at 150. A text 500 wide would start at 50, left of the box, which is how the test
    // below notices that it does not fit.
    const Bounds box = label.gameObject().rect().WorldBounds();
    const engine::Vec2 size = label.textSize();
    return {box.min + (box.size - size) * 0.5f, size};
}

TEST_F(GlimboRouletteTest, TheWaitingChipsLeaveThePrizeHintUncoveredInEveryLanguage) {
    for (const char* language : {"EN", "NL", "PT", "RU", "SL", "SP"}) {
        SCOPED_TRACE(language);
        SeedSave([language](Season3Save& save) {
            save.level = engine::BigInteger("10000000000000000");  // a prize of many digits
            save.set_language = language;
        });
        Launch(2);
        Run(kEnterRoulette);
        engine::Label& hint =
            *engine::PlayScript::Find("boardHint", true)->GetComponent<engine::Label>();
        const Bounds text = TextBounds(hint);
        EXPECT_GE(text.min.x, hint.gameObject().rect().WorldBounds().min.x) << "the text fits";
        // No pick has been made, so the player's chip still lies at its waiting place.
        for (const char* chip : {"playerBetcoin", "robotBetcoin"}) {
            EXPECT_FALSE(text.Overlaps(engine::PlayScript::Find(chip, true)->rect().WorldBounds()))
                << chip << " covers \"" << hint.text << "\"";
        }
        TearDown();
    }
}

}  // namespace
}  // namespace game
