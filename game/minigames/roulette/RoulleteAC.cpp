/*
 * Plays the player's and the robot's bets against one ball. Start draws the numbers and the prize,
 * then launches the robot's betting routine, which shares the board with PlaceNRBet through each
 * number's inUse flag. After three counted robot turns the routine locks the chips and hands over
 * to the UI. RollBall puts the ball in play, and BallFinished takes the landed number, settles the
 * bet and pays a win. RestartGame sends control back to the robot's routine for a single replay,
 * with the same numbers and prize.
 */
#include "game/minigames/roulette/RoulleteAC.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/roulette/BallSpinningSimulation.h"
#include "game/minigames/roulette/PickableRoulleteNumber.h"
#include "game/minigames/roulette/RoulletACUIUpdater.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

constexpr float kChipSeconds = 1;
constexpr float kPlayerChipDrop = 80;
constexpr float kRobotChipLift = 60;

}  // namespace

// Scales linearly with the level: level 12 and a draw of 10000 give 120000, and level 0 gives 0.
engine::BigInteger RoulleteAC::Prize(const engine::BigInteger& level, int draw) {
    return level * draw;
}

void RoulleteAC::Start() {
    const engine::BigInteger level =
        VariableReader::Instance() ? VariableReader::Instance()->levelReader : 0;
    // Drawn once per visit; RestartGame leaves it alone, so a replay is played for the same
    // amount.
    prize = Prize(level, engine::Random::Range(9000, 17000));
    DrawNumbers();
    // -1 stands for no bet yet. BotBet does not count its turns while it holds.
    playerbet = -1;
    // Stops at the shorter of the two lists, so a board wired with fewer or more pickable numbers
    // stays within bounds.
    for (std::size_t k = 0; k < pickableRoulleteNumbers.size() && k < betNumbers.size(); ++k) {
        if (PickableRoulleteNumber* number = pickableRoulleteNumbers[k].get()) {
            number->Setup(betNumbers[k]);
        }
    }
    if (RoulletACUIUpdater* ui = RoulletACUIUpdater::Instance()) {
        ui->UpdateBetLabels({betNumbers.begin(), betNumbers.end()});
    }
    StartBotBet();
}

// Fills the array with distinct numbers from 1 to 35, as the upper bound of Range is exclusive.
// Twelve out of 35 always leaves a free number, so the redraw loop can finish.
void RoulleteAC::DrawNumbers() {
    for (std::size_t k = 0; k < betNumbers.size(); ++k) {
        // Only the slots before k hold numbers of this draw. For k = 0 the searched range is empty
        // and the first number is accepted at once.
        const auto earlier = betNumbers.begin() + static_cast<std::ptrdiff_t>(k);
        do {
            betNumbers[k] = engine::Random::Range(1, 36);
        } while (std::find(betNumbers.begin(), earlier, betNumbers[k]) != earlier);
    }
}

// The plate turns only where it can be seen: parked beside the table it would cost every
// frame a redraw of nothing.
void RoulleteAC::Update() {
    engine::GameObject* plate = Required(rotatePlate, "rotatePlate");
    if (plate && plate->rect().OnCanvas()) {
        // r grows only while the plate is visible, by rSpeed per second whatever the frame rate,
        // so the plate resumes at the angle where it stopped.
        r += rSpeed * engine::Time::deltaTime();
        plate->rect().rotation = r;
    }
}

PickableRoulleteNumber* RoulleteAC::BoardNumber(int nr) const {
    for (const auto& number : pickableRoulleteNumbers) {
        if (number && number->nr == nr) {
            return number.get();
        }
    }
    return nullptr;
}

// A pick is ignored once bets are closed, when nr is not on the board, or when either bettor's
// chip is already on it. A chip may be moved as often as the player likes before that.
void RoulleteAC::PlaceNRBet(int nr, engine::Vec2 screenPosition) {
    PickableRoulleteNumber* number = BoardNumber(nr);
    if (chipsLocked || !number || number->inUse) {
        return;
    }
    engine::Log::Info("Picked: " + std::to_string(nr));
    // The offset is negated here and positive for the robot, so the two chips settle on opposite
    // sides of their targets.
    MoveChip(Required(playerBetcoin, "playerBetcoin"), screenPosition, -kPlayerChipDrop);
    SetInUse(nr, false);
}

void RoulleteAC::MoveChip(engine::GameObject* chip, engine::Vec2 screenPosition, float lift) {
    if (chip) {
        engine::Tween::Position(chip->rect(), screenPosition + engine::Vec2{0, lift}, kChipSeconds,
                                engine::Ease::InOutQuad);
    }
}

// Moves one bettor's claim in a single pass: the new number is taken and that bettor's previous
// one freed. If the player goes from 7 to 12, 12 becomes in use, 7 becomes free and playerPrevnr
// becomes 12. The previous number starts at 0, which is never drawn, so a first bet frees none of
// the drawn numbers.
void RoulleteAC::SetInUse(int nr, bool isBot) {
    int& previous = isBot ? botPrevNr : playerPrevnr;
    for (const auto& number : pickableRoulleteNumbers) {
        if (!number) {
            continue;
        }
        // Tested before the previous number, so that a bettor who stays on the same number keeps
        // it in use.
        if (number->nr == nr) {
            number->inUse = true;
            if (!isBot) {
                playerbet = nr;
            }
        } else if (number->nr == previous) {
            number->inUse = false;
        }
    }
    previous = nr;
    if (RoulletACUIUpdater* ui = RoulletACUIUpdater::Instance()) {
        isBot ? ui->UpdateBotBet(nr) : ui->UpdatePlayerBet(nr);
    }
    PlaySound("move_chip");
}

void RoulleteAC::StartBotBet() {
    StartRoutine(BotBet());
}

// After a first second, a turn takes about 2.5 seconds. The robot goes on moving for as long as
// the player has not bet. If the player first picks during turn two, turns two, three and four
// count and betting closes after the fourth.
engine::Routine RoulleteAC::BotBet() {
    co_await engine::WaitSeconds(1);
    while (runs < kRobotTurnsToClose) {
        co_await engine::WaitSeconds(1);
        if (PickableRoulleteNumber* number = RobotPick()) {
            // Position and number are copied before the wait, so the pointer is not needed after
            // the routine resumes.
            const engine::Vec2 screenPosition = number->rect().position();
            const int nr = number->nr;
            co_await engine::WaitEndOfFrame();
            MoveChip(Required(robotBetcoin, "robotBetcoin"), screenPosition, kRobotChipLift);
            SetInUse(nr, true);
        }
        co_await engine::WaitSeconds(1.5f);
        // Checked after the pause, so a pick made during this turn still counts it. A turn the
        // robot sat out counts too.
        if (playerbet != -1) {
            runs += 1;
        }
    }
    EndBettingPhase();
}

// Makes one draw and no second try, so the more numbers are taken, the likelier the robot stays
// where it is.
PickableRoulleteNumber* RoulleteAC::RobotPick() const {
    if (pickableRoulleteNumbers.empty()) {
        return nullptr;
    }
    const int k = engine::Random::Range(0, static_cast<int>(pickableRoulleteNumbers.size()));
    PickableRoulleteNumber* number = pickableRoulleteNumbers[static_cast<std::size_t>(k)].get();
    // A number with a chip on it, its own or the player's: the robot sits this turn out.
    return number && !number->inUse ? number : nullptr;
}

void RoulleteAC::EndBettingPhase() {
    // PlaceNRBet refuses picks from here on, until RestartGame unlocks the chips.
    chipsLocked = true;
    // The wheel is spinning for the player now: nothing is lost, but nothing is left to leave.
    if (LeaveBTN* leave = LeaveBTN::Instance()) {
        leave->HideButton();
    }
    if (RoulletACUIUpdater* ui = RoulletACUIUpdater::Instance()) {
        ui->HideBoardAndDisplayRoullete();
    }
}

void RoulleteAC::RollBall() {
    engine::GameObject* spawn = Required(ballSpawnLoc, "ballSpawnLoc");
    if (!BallTemplate || !spawn) {
        engine::Log::Error("\"" + gameObject().name + "\" misses its wiring: BallTemplate");
        return;
    }
    engine::GameObject& made = engine::Instantiate(BallTemplate, spawn);
    if (auto* simulation = made.GetComponent<BallSpinningSimulation>()) {
        // The ball gets its plate before it is activated below. The same plate serves as the
        // centre it circles.
        simulation->rotatePlate = rotatePlate;
        simulation->centerPoint = rotatePlate;
    }
    made.SetActive(true);
    // Kept so that RestartGame can remove this ball before another one is rolled.
    ball = engine::RefTo(&made);
}

void RoulleteAC::BallFinished(int ballNumber) {
    winner = ballNumber == playerbet;
    landed = ballNumber;
    // RestartGame refuses a replay until this is set.
    ballrollEnded = true;
    if (winner) {
        PlaySound("victory");
        if (VariableReader* store = VariableReader::Instance()) {
            // Paid before SaveNow, so that the save already contains the prize.
            store->VARS_Settmp_Glimbos(prize, false);
        }
        SavingSES::SaveNow();
    } else {
        PlaySound("error");
    }
    engine::Log::Info("player betted on: " + std::to_string(playerbet) +
                      " winner: " + (winner ? "True" : "False"));
    // With the replay used up there is nothing left to offer, so the end screen opens directly.
    if (secondChance) {
        if (RoulletACUIUpdater* ui = RoulletACUIUpdater::Instance()) {
            ui->DisplayEndscreen();
        }
    }
}

// The replay starts when the video's reward comes (RestartGame); until then the panel stays.
void RoulleteAC::NewGame() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardedAd("roulletespin");
    }
}

void RoulleteAC::RestartGame() {
    // One second chance per visit, only after a lost first game the player did not decline.
    if (secondChance || skipSecondChance || !ballrollEnded || winner) {
        return;
    }
    secondChance = true;
    if (RoulletACUIUpdater* ui = RoulletACUIUpdater::Instance()) {
        ui->ResetUI();
    }
    if (ball) {
        engine::Destroy(ball.get());
    }
    // The count still stands at three from the first game. Without the reset the new routine would
    // skip its loop and close the bets without a single robot turn.
    runs = 0;
    StartBotBet();
    ballrollEnded = false;
    chipsLocked = false;
    landed = -1;
}

void RoulleteAC::SkipSecondChance() {
    skipSecondChance = true;
}

// Returns 0 for a segment outside 0 to 11; as draws start at 1, it cannot be mistaken for a real
// number.
int RoulleteAC::GetBetNumber(int segment) const {
    if (segment < 0 || segment >= kNumbers) {
        return 0;
    }
    return betNumbers[static_cast<std::size_t>(segment)];
}

}  // namespace game
