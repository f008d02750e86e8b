/*
 * Plays the whack minigame in a live session and checks scoring, lives, payouts, the pace of the
 * targets, the release of holes and what a tap can reach. Some tests play as a player would,
 * tapping whatever is up until a score or a time is reached; others use Quiet to stop the spawner
 * and place their own targets. Played measures game time from the end of Enter, and the loops that
 * wait for chance events are bounded by it or by the game's own end. Progress is read from printed
 * labels, active objects and the GlimboWhackAC instance.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/driver/PlayScript.h"
#include "game/minigames/whack/GlimboWhackAC.h"
#include "game/minigames/whack/Whackable.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

const std::string kEnterWhack = "wait 0.5\nscene glimbowhack\n";
// The tap commands print how many targets they tapped, including targets hit before, so the score
// has to be read from its label.
const std::string kTapGlimbos = "tapall OnWhacked:glimbo\n";
const std::string kTapRobots = "tapall OnWhacked:robot\n";
// Every tapall spends two frames.
constexpr double kTapSeconds = 2.0 / 60;

int Tapped(const std::string& printed) {
    // Reads the count after the last colon and space, since the name has a colon too:
    // "OnWhacked:glimbo: 1\n" gives 1. For several commands in one script it would give the count
    // of the last.
    return std::stoi(printed.substr(printed.rfind(": ") + 2));
}

class GlimboWhackTest : public testing::LiveSession {
  protected:
    void Enter(int glimbos, int level = 1, std::uint64_t seed = 1) {
        SeedSave([glimbos, level](Season3Save& save) {
            save.glimbos = glimbos;
            save.level = level;
        });
        Launch(seed);
        Run(kEnterWhack);
        // Taken after the scene command, so that Played counts the minigame's seconds without
        // those of the main scene.
        start_ = engine::Time::time();
    }

    double Played() const { return engine::Time::time() - start_; }

    std::string Shown(const std::string& name) {
        const std::string line = Run("print " + name + "\n");
        // Cuts the name with its colon and space from the front and the newline from the end, 3
        // characters besides the name. A value with a colon of its own, such as "Time left: 90",
        // stays whole.
        return line.substr(name.size() + 2, line.size() - name.size() - 3);
    }

    bool Active(const std::string& name) {
        return Run("active " + name + "\n") == name + ": true\n";
    }

    // Every hole taken, so the spawner raises nothing of its own.
    GlimboWhackAC& Quiet() {
        // A frame has to pass after entering before the holes are marked; the release test below
        // checks that by then whackholes has an entry for every hole.
        Run("frames 1\n");
        GlimboWhackAC& game = *GlimboWhackAC::Instance();
        for (whackhole& hole : game.whackholes) {
            hole.inUse = true;
        }
        return game;
    }

    // A tap on the canvas, where a player's finger would go down.
    void TapAt(float x, float y) {
        // A swipe that ends where it starts is a tap, and unlike tapall it goes to whatever lies
        // at that point.
        Run("swipe " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
            std::to_string(y) + "\n");
    }

    double start_ = 0;
};

TEST_F(GlimboWhackTest, ATargetCountsOnceHoweverOftenItIsTapped) {
    Enter(0);
    int first = 0;
    // Targets rise at random, so the loop taps until one is hit and gives up after 30 s, which the
    // assertion then reports.
    while (first == 0 && Played() < 30) {
        first = Tapped(Run(kTapGlimbos));
    }
    ASSERT_EQ(first, 1) << "one glimbo rises at a time early on";
    // Attempts come at least 0.3 s apart and a target stays up as long: these taps all land
    // on the same glimbo.
    EXPECT_EQ(Run(kTapGlimbos + kTapGlimbos + kTapGlimbos),
              "OnWhacked:glimbo: 1\nOnWhacked:glimbo: 1\nOnWhacked:glimbo: 1\n");
    EXPECT_EQ(Shown("playerScoreLabel"), "1");
}

// The number keys whack the holes in reading order, 1 at the top left.
TEST_F(GlimboWhackTest, AHolesNumberKeyWhacksWhatIsUpInIt) {
    Enter(0);
    engine::GameObject* up = nullptr;
    while (!up && Played() < 30) {
        Run("frames 1\n");
        up = engine::PlayScript::Find("OnWhacked:glimbo", false);
    }
    ASSERT_TRUE(up);
    Run("wait 0.15\n");                           // risen clear of the grass
    const std::string hole = up->parent()->name;  // "holes:N"
    const int key = std::stoi(hole.substr(hole.find(':') + 1)) + 1;
    // Picks a key that is sure to be wrong: key 4 gives 5, and key 9 wraps round to 1. The score
    // of 0 shows that the target is still there for the right key.
    Run("key " + std::to_string(key % 9 + 1) + "\n");
    EXPECT_EQ(Shown("playerScoreLabel"), "0") << "another hole's key";
    Run("key " + std::to_string(key) + "\n");
    EXPECT_EQ(Shown("playerScoreLabel"), "1");
}

TEST_F(GlimboWhackTest, RobotHitsPutTheLivesOutFromTheTopAndTheThirdLosesTheGame) {
    Enter(500);
    const std::vector<std::string> lives{"lives:0", "lives:1", "lives:2", "timeLeft"};
    int hits = 0;
    while (hits < 3 && Played() < 85) {
        Run(kTapGlimbos);
        if (Tapped(Run(kTapRobots)) == 0) {
            continue;
        }
        // The hits are read from the label because tapping a robot that was already hit adds none;
        // the lives are then simply checked again.
        hits = std::stoi(Shown("robotScoreLabel"));
        SCOPED_TRACE("robot hits " + std::to_string(hits));
        for (int life = 0; life < 3; ++life) {
            // After one hit lives:0 and lives:1 are still lit and lives:2 is out, so the highest
            // index goes first.
            EXPECT_EQ(Active(lives[life]), life < 3 - hits) << lives[life];
        }
    }
    ASSERT_EQ(hits, 3);
    EXPECT_LT(Played(), 89) << "lost before the clock runs out";
    EXPECT_GT(std::stoi(Shown("playerScoreLabel")), 0) << "glimbo hits that a loss does not pay";
    // The end screen follows the end of the game by about 0.4 s.
    Run("wait 0.5\n");
    EXPECT_TRUE(Active("endscreen"));
    EXPECT_EQ(Run("print winLooseText\nprint winAmountText\nvar glimboReader\n"),
              "winLooseText: Too bad\nwinAmountText: 0\nglimboReader: 500\n");
    EXPECT_EQ(ReadSave().glimbos, 500) << "saved after a defeat too";
    Run("wait 12\n");
    EXPECT_TRUE(Active("glimbo")) << "home again";
}

TEST_F(GlimboWhackTest, AGameWonWithoutHitsPaysNothingAndLateHitsChangeNoPayout) {
    Enter(700, 1, 2);  // a seed that leaves targets up at the end
    // The first reading at 89.6 s is before the end; the second at 90.2 s is after the 90.1 s at
    // which the screen is due.
    EXPECT_EQ(Run("wait 89.6\nactive endscreen\nwait 0.6\nactive endscreen\n"),
              "endscreen: false\nendscreen: true\n")
        << "won about 89.7 s in, shown 0.4 s later";
    int late = 0;
    for (int tap = 0; tap < 40; ++tap) {
        // Both kinds are tapped, because a late glimbo must not raise the payout and a late robot
        // must not turn the win into a loss.
        late += Tapped(Run(kTapGlimbos)) + Tapped(Run(kTapRobots));
    }
    EXPECT_GT(late, 0) << "targets still up after the end can be hit";
    EXPECT_EQ(Run("print winLooseText\nprint winAmountText\nvar glimboReader\n"),
              "winLooseText: You win!\nwinAmountText: 0\nglimboReader: 700\n");
    EXPECT_EQ(ReadSave().glimbos, 700);
}

TEST_F(GlimboWhackTest, TwelveHitsAtLevelFivePaySixHundred) {
    Enter(1000, 5);
    // Waits for exactly 12. Glimbos rise one at a time early on and count once, so the score
    // cannot step over it, and robots are left alone to keep the lives.
    while (Shown("playerScoreLabel") != "12" && Played() < 80) {
        Run(kTapGlimbos);
    }
    ASSERT_EQ(Shown("playerScoreLabel"), "12");
    // Waits until 91 s in, whatever time the tapping took, when the end screen is up. Each hit
    // pays ten times the level: 12 * 10 * 5 = 600.
    Run("wait " + std::to_string(91 - Played()) + "\n");
    EXPECT_EQ(Run("print winLooseText\nprint winAmountText\nvar glimboReader\n"),
              "winLooseText: You win!\nwinAmountText: 600\nglimboReader: 1600\n");
    EXPECT_EQ(ReadSave().glimbos, 1600);
}

// A hole is only ever taken by a rising target, so holes taken in one frame rose together.
TEST_F(GlimboWhackTest, TwoTargetsRiseTogetherOnlyOnceTheClockIsDownToOnePointOne) {
    Enter(0);
    GlimboWhackAC& game = *GlimboWhackAC::Instance();
    std::vector<bool> before(game.holes.size(), false);
    double firstPair = 0;
    while (!game.gameover) {
        Frame();
        int rose = 0;
        for (std::size_t hole = 0; hole < game.whackholes.size(); ++hole) {
            // Adds one for each hole that was free a frame ago and is taken now. The flags are
            // saved right after, so a target that stays up is not counted again.
            rose += game.whackholes[hole].inUse && !before[hole];
            before[hole] = game.whackholes[hole].inUse;
        }
        if (rose > 1 && firstPair == 0) {
            firstPair = Played();
            EXPECT_LE(game.maxSeen, 1.1f);
        }
    }
    // firstPair stays 0 if no pair ever rises, so this bound also fails when pairs are missing
    // altogether.
    EXPECT_GT(firstPair, 63.3);
    EXPECT_LT(firstPair, 89.7) << "pairs come in the fast part of the game";
}

TEST_F(GlimboWhackTest, EachDelayedReleaseFreesItsHoleAfterItsOwnWait) {
    Enter(0);
    Run("frames 1\n");
    GlimboWhackAC& game = *GlimboWhackAC::Instance();
    ASSERT_EQ(game.whackholes.size(), game.holes.size());
    for (whackhole& hole : game.whackholes) {
        hole.inUse = true;
    }
    // Waits, then draws the first four holes as a string, with # for taken and a dot for free.
    // Hole 3 is given no release and must stay taken throughout.
    auto after = [this, &game](const char* wait) {
        Run(std::string("wait ") + wait + "\n");
        std::string holes;
        for (int hole = 0; hole < 4; ++hole) {
            holes += game.whackholes[hole].inUse ? '#' : '.';
        }
        return holes;
    };
    game.AddDelayedAction(0, 0.5f);
    Run("wait 0.2\n");
    game.AddDelayedAction(1, 0.1f);  // a worker of its own: the first one is still waiting
    game.delayedActions.push_back({2, 0.1f});  // for whichever worker is done waiting first
    // Hole 1 is due at 0.2 + 0.1 = 0.3 s and this reading is at 0.32 s. Its worker then takes hole
    // 2 from the queue and frees it at 0.4 s, seen at 0.42 s; hole 0 follows at 0.5 s, seen at
    // 0.52 s.
    EXPECT_EQ(after("0.12"), "#.##");
    EXPECT_EQ(after("0.1"), "#..#");
    EXPECT_EQ(after("0.1"), "...#");
}

// Below its rim a target is behind the grass: a tap there is a tap on the grass.
TEST_F(GlimboWhackTest, OnlyTheVisiblePartOfATargetIsHit) {
    Enter(0);
    GlimboWhackAC& game = Quiet();
    engine::GameObject& robot = engine::Instantiate(game.robotTemplate, game.holes[4].get());
    Whackable& whackable = *robot.GetComponent<Whackable>();
    // A long animation keeps the robot near its highest point at half time, so the taps below meet
    // it in nearly the same place.
    whackable.animationDuration = 6;
    Run("wait 3\n");  // fully up
    const auto bounds = robot.rect().WorldBounds();
    const float x = bounds.min.x + bounds.size.x / 2;
    // endY is how far the risen target stands above its hole, so taking it from the target's
    // centre gives the height of the rim.
    const float holeY = bounds.min.y + bounds.size.y / 2 - whackable.endY;
    struct Case {
        const char* where;
        float y;
        const char* robotHits;
    };
    // The visible top comes last because a hit there counts: the two taps before it must leave the
    // score at 0 and the robot still up.
    const Case cases[] = {
        {"the grass lip over its lower half", bounds.min.y + 20, "0"},
        {"the rim of the hole", holeY, "0"},
        {"its visible top", bounds.min.y + bounds.size.y - 20, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TapAt(x, c.y);
        EXPECT_EQ(Shown("robotScoreLabel"), c.robotHits);
    }
    EXPECT_EQ(game.lives, 2);
}

using Bounds = engine::RectTransform::Bounds;

// Every drawn piece of `object` that shows, itself included.
void Pieces(const engine::GameObject& object, std::vector<Bounds>& pieces) {
    // An inactive object hides its children as well, so the whole branch is left out.
    if (!object.activeInHierarchy()) {
        return;
    }
    pieces.push_back(object.rect().WorldBounds());
    for (const engine::GameObject* child : object.children()) {
        Pieces(*child, pieces);
    }
}

// A glimbo, a robot and a disguised robot up in the top row, watched frame by frame.
TEST_F(GlimboWhackTest, TopRowTargetsNeverRiseOverTheLivesOrTheClock) {
    Enter(0);
    GlimboWhackAC& game = Quiet();
    Run("wait 1\n");  // the panels are in place
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (int hole = 0; hole < 3; ++hole) {
        engine::GameObject& target = engine::Instantiate(
            hole == 0 ? game.glimboTemplate : game.robotTemplate, game.holes[hole].get());
        // Two seconds are the 120 frames watched below, so the targets are followed all the way up
        // and down.
        target.GetComponent<Whackable>()->animationDuration = 2;
        if (hole == 2) {
            target.GetComponent<Whackable>()->EnableDistract();
        }
        targets.push_back(engine::RefTo(&target));
    }
    std::vector<std::string> above{"lives:0", "lives:1", "lives:2", "timeLeft"};
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        for (const auto& target : targets) {
            std::vector<Bounds> pieces;
            // Collected anew in every frame, since the targets move and their parts may be
            // switched on or off.
            Pieces(*target, pieces);
            for (const std::string& name : above) {
                const Bounds top = engine::PlayScript::Find(name, true)->rect().WorldBounds();
                for (const Bounds& piece : pieces) {
                    ASSERT_FALSE(piece.Overlaps(top)) << name << " at frame " << frame;
                }
            }
        }
    }
}

TEST_F(GlimboWhackTest, TheClockCountsTheNinetySecondsDown) {
    Enter(0);
    EXPECT_EQ(Shown("timeLeft"), "Time left: 90");
    Run("wait 30\n");
    EXPECT_EQ(Shown("timeLeft"), "Time left: 60");
    Run("wait 59.5\n");
    // Half a second is left at 89.5 s and shows as 1, so the clock rounds up and reads 0 when the
    // time is really over.
    EXPECT_EQ(Shown("timeLeft"), "Time left: 1");
    Run("wait 0.5\n");
    EXPECT_EQ(Shown("timeLeft"), "Time left: 0");
    EXPECT_TRUE(GlimboWhackAC::Instance()->gameover);
}

}  // namespace
}  // namespace game
