#pragma once

#include <deque>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/minigames/whack/DelayedAction.h"
#include "game/minigames/whack/whackhole.h"

namespace game {

// The whack game's rules: the clock that speeds it up, the spawner that raises glimbos and
// robots out of the holes, the scores and lives, and the end with its payout.
class GlimboWhackAC : public engine::Singleton<GlimboWhackAC> {
  public:
    static constexpr int kRobotKind = 2;  // of the kinds drawn in [0, 4)
    static constexpr float kTwoTargetsBelow = 1.1f;
    static constexpr float kWinAt = 0.31f;

    std::deque<DelayedAction> delayedActions;
    int lives = 3;
    int robotScore = 0;
    int playerScore = 0;
    engine::Template robotTemplate;
    engine::Template glimboTemplate;
    std::vector<engine::Ref<engine::GameObject>> holes;
    std::vector<whackhole> whackholes;
    float maxSeen = 3.0f;
    double lastSpawnTime = 0;
    float spawnInterval = 1.0f;
    bool spawnWhackables = false;
    bool gameover = false;

    void Start() override;
    void Update() override;

    void HitGlimbo();
    void HitRobot();
    void AddDelayedAction(int index, float delay);
    void Endgame(bool win);
    // Whole seconds until the clock wins the game, counted up; 0 once it is over.
    int SecondsLeft() const;

  private:
    engine::Routine Begin();
    void Clock();
    void SpawnAttempt();
    void Raise(int index, bool robot);
    engine::Routine ReleaseHoles();
    engine::Routine EndSequence(bool win, engine::BigInteger amount);
};

}  // namespace game
