#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "game/season2/FortuneWheelManager.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

// Past the wait before the spin button answers.
const std::string kReady = "wait 2.6\n";
// A whole spin and the frame that shows its result.
const std::string kSpin = "tap TurnWheel\nwait 4.1\n";

class SpinWheelTest : public testing::Season2Session {
  protected:
    // Into the wheel with `glimbos`, the bank's jackpot `jackpot`, and the spin landing on
    // `offset` degrees.
    void Enter(std::int32_t glimbos, float jackpot, int offset = 30) {
        SeedSeason2([glimbos](Season2Save& save) {
            save.glimbos = glimbos;
            save.bankLevel = 8;
        });
        Launch(1, Game());
        state::run.season2Statics.wheelwinAmount = jackpot;
        Run("scene spinwheel\n");
        FortuneWheelManager::Instance()->sectorDraw = [offset] { return offset / 30 - 1; };
    }
};

// Shown "-1000" before the spin, never taken: the balance moves by the prize alone.
TEST_F(SpinWheelTest, TheSectorUnderThePointerPaysItsPrize) {
    struct Case {
        float jackpot;
        int offset;
        std::string shown;
        std::int32_t paid;
    };
    const Case cases[] = {
        {2'000'000, 270, "you won: 1000000!", 1'000'000},
        {2'000'000, 90, "you won: 1000000!", 1'000'000},
        {2'000'000, 30, "you won: 2000000!", 2'000'000},
        {2'500'001, 90, "you won: 1250000.5!", 1'250'000},
        {2'500'001, 210, "you won: 2500001!", 2'500'001},
        {2'000'000, 360, "better luck next time..", 0},
        {2'000'000, 180, "better luck next time..", 0},
        {2'000'000, 300, "you won: 2000!", 2000},
        {2'000'000, 150, "you won: 15000!", 15000},
        {2'000'000, 240, "you won: 30000!", 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset));
        Enter(5000, c.jackpot, c.offset);
        const std::string balance = std::to_string(5000 + c.paid);
        EXPECT_EQ(Run(kReady + "print CoinsDeltaText\n" + kSpin + "print CoinsDeltaText\n" +
                      "var s2:glimbos\nprint amount\n"),
                  "CoinsDeltaText: -1000\nCoinsDeltaText: " + c.shown + "\ns2:glimbos: " + balance +
                      "\namount: " + balance + "  GLIMBOS\n");
        TearDown();
    }
}

TEST_F(SpinWheelTest, TheJackpotAndItsHalfAreShownOnTheWheel) {
    Enter(5000, 2'500'001);
    EXPECT_EQ(Run("frames 1\nprint jackpotprize\nprint jackpotText:0\nprint winDiv:1\n"
                  "print amount\n"),
              "jackpotprize: 2500001\njackpotText:0: 2500001\nwinDiv:1: 1250000.5\n"
              "amount: 5000  GLIMBOS\n");
}

// The button answers after 2.5 s, goes with the spin, and six seconds after the result the
// season-2 main scene is back; the prize was saved.
TEST_F(SpinWheelTest, OneSpinAVisitThenBackAfterSixSeconds) {
    Enter(5000, 60'000, 60);
    EXPECT_EQ(Run("wait 2\ntap TurnWheel\nframes 2\nactive TurnWheel\nprint CoinsDeltaText\n"),
              "TurnWheel: true\nCoinsDeltaText: -1000\n");
    EXPECT_FALSE(FortuneWheelManager::Instance()->_isStarted) << "not before 2.5 s";
    EXPECT_EQ(Run("wait 0.6\n" + kSpin + "tapall TurnWheel\nactive winObj\n"),
              "TurnWheel: 0\nwinObj: true\n");
    FortuneWheelManager::Instance()->TurnWheel();
    EXPECT_FALSE(FortuneWheelManager::Instance()->_isStarted) << "one spin a visit";
    Run("wait 5.8\n");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "spinwheel");
    Run("wait 0.3\n");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), kSeason2Main);
    TearDown();
    EXPECT_EQ(
        ReadSeason2(engine::AtomicFile::Read(dataDir_ / "tappolo_standard_season2.dat")).glimbos,
        35000);
}

// Too poor to spin, the player can only go back: Esc, six seconds later.
TEST_F(SpinWheelTest, BelowTheCostThereIsNoSpinAndEscGoesBack) {
    Enter(999, 60'000);
    EXPECT_EQ(Run("frames 1\ntapall TurnWheel\nkey escape\nwait 5.9\n"), "TurnWheel: 0\n");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "spinwheel");
    Run("wait 0.3\n");
    EXPECT_EQ(engine::SceneManager::ActiveScene(), kSeason2Main);
    EXPECT_EQ(Run("var s2:glimbos\n"), "s2:glimbos: 999\n");
}

// Once on the way back a spin would be cut short by the load, so none starts.
TEST_F(SpinWheelTest, NoSpinOnceTheWayBackHasStarted) {
    Enter(5000, 60'000);
    Run(kReady + "tap back\ntap TurnWheel\n");
    EXPECT_FALSE(FortuneWheelManager::Instance()->_isStarted);
}

TEST_F(SpinWheelTest, DeleteitForgetsTheStoredPreferences) {
    Enter(5000, 60'000);
    engine::Prefs::SetInt("windowX", 40);
    Run("frames 1\n");
    FortuneWheelManager::Instance()->deleteit();
    EXPECT_FALSE(engine::Prefs::HasKey("windowX"));
    EXPECT_EQ(FortuneWheelManager::CurrentCoinsAmount, 0);
}

}  // namespace
}  // namespace game
