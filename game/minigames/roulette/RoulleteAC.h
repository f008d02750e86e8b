#pragma once

#include <array>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

class PickableRoulleteNumber;

// Roulette against a robot bettor: twelve numbers, a chip each, three robot turns after the
// player's first pick, then the ball decides. Winning pays a prize scaled by the level;
// losing costs nothing and a lost first game may be replayed once after a video.
class RoulleteAC : public engine::Singleton<RoulleteAC> {
  public:
    static constexpr int kNumbers = 12;
    static constexpr int kRobotTurnsToClose = 3;

    std::array<int, kNumbers> betNumbers{};
    engine::Ref<engine::GameObject> rotatePlate;
    float r = 0;
    float rSpeed = 20;
    engine::Ref<engine::GameObject> playerBetcoin;
    engine::Ref<engine::GameObject> robotBetcoin;
    std::vector<engine::Ref<PickableRoulleteNumber>> pickableRoulleteNumbers;
    int runs = 0;
    int botPrevNr = 0;
    int playerPrevnr = 0;
    bool ballrollEnded = false;
    engine::Ref<engine::GameObject> ball;
    bool winner = false;
    int playerbet = -1;
    int landed = 0;
    bool chipsLocked = false;
    engine::Template BallTemplate;
    engine::Ref<engine::GameObject> ballSpawnLoc;
    bool skipSecondChance = false;
    bool secondChance = false;
    // A big integer: the level has no upper bound, and neither has the prize.
    engine::BigInteger prize = 0;

    void Start() override;
    void Update() override;

    void PlaceNRBet(int nr, engine::Vec2 screenPosition);
    void EndBettingPhase();
    void RollBall();
    void BallFinished(int ballNumber);
    void NewGame();
    void RestartGame();
    void SkipSecondChance();
    void StartBotBet();

    bool DidWin() const { return winner; }
    const engine::BigInteger& GetPrice() const { return prize; }
    int GetLandedNumber() const { return landed; }
    int GetBetNumber(int segment) const;

    // The prize for a player of `level` and a draw in [9000, 17000).
    static engine::BigInteger Prize(const engine::BigInteger& level, int draw);

  private:
    void DrawNumbers();
    PickableRoulleteNumber* BoardNumber(int nr) const;
    void SetInUse(int nr, bool isBot);
    void MoveChip(engine::GameObject* chip, engine::Vec2 screenPosition, float lift);
    engine::Routine BotBet();
    // The number the robot moves to this turn, or none.
    PickableRoulleteNumber* RobotPick() const;
};

}  // namespace game
