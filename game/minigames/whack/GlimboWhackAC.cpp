/*
 * Raises targets from random holes while a clock value, maxSeen, runs down. Update drives both the
 * clock and the spawning; each raised target blocks its hole until a release routine frees it.
 * Hits arrive through HitGlimbo and HitRobot. The game is won when the clock reaches kWinAt and
 * lost when the lives run out, and both ways meet in Endgame, which settles the amount, saves and
 * starts the closing sequence.
 */
#include "game/minigames/whack/GlimboWhackAC.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/VariableReader.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/minigames/whack/GlimboWhackACUIUpdater.h"
#include "game/minigames/whack/Whackable.h"
#include "game/save/SavingSES.h"

namespace game {
namespace {

constexpr float kClockPerSecond = 0.03f;
constexpr float kClockFloor = 0.3f;
constexpr int kNoHole = -1;

GlimboWhackACUIUpdater* Ui() {
    return GlimboWhackACUIUpdater::Instance();
}

}  // namespace

void GlimboWhackAC::Start() {
    StartRoutine(Begin());
}

engine::Routine GlimboWhackAC::Begin() {
    // One state per hole, set up before spawning is allowed, as SpawnAttempt and Raise index both
    // lists alike.
    whackholes.assign(holes.size(), whackhole{});
    co_await engine::WaitSeconds(1);
    spawnWhackables = true;
}

void GlimboWhackAC::Update() {
    Clock();
    if (spawnWhackables) {
        SpawnAttempt();
    }
}

void GlimboWhackAC::Clock() {
    maxSeen = std::max(maxSeen - kClockPerSecond * engine::Time::deltaTime(), kClockFloor);
    // The clock stays below the mark afterwards, so gameover is what keeps Endgame from running
    // again each frame.
    if (maxSeen <= kWinAt && !gameover) {
        Endgame(true);
    }
}

// Rounds up, so a started second still counts: 0.31 above kWinAt is 10.33 seconds and gives 11.
int GlimboWhackAC::SecondsLeft() const {
    if (gameover) {
        return 0;
    }
    return std::max(0, int(std::ceil((maxSeen - kWinAt) / kClockPerSecond)));
}

// Tries one hole early on and two once maxSeen has fallen to kTwoTargetsBelow. Both draws may name
// the same hole, which then gets one target. A hole in use is skipped without a redraw, so an
// attempt may raise nothing and still restart the timer.
void GlimboWhackAC::SpawnAttempt() {
    if (engine::Time::time() - lastSpawnTime < spawnInterval || gameover) {
        return;
    }
    const int count = int(holes.size());
    const int first = engine::Random::Range(0, count);
    const bool early = maxSeen > kTwoTargetsBelow;
    const int second = early ? kNoHole : engine::Random::Range(0, count);
    // One draw sets the kind for both targets of this attempt.
    const bool robot = engine::Random::Range(0, 4) == kRobotKind;
    for (int index = 0; index < count && index < int(whackholes.size()); ++index) {
        if ((index == first || index == second) && !whackholes[index].inUse) {
            Raise(index, robot);
        }
    }
    lastSpawnTime = engine::Time::time();
    spawnInterval = early ? engine::Random::Range(0.3f, 5.3f) : engine::Random::Range(0.3f, 1.3f);
}

void GlimboWhackAC::Raise(int index, bool robot) {
    // The same delay sets the animation length, the hole's release and the target's removal, to
    // keep the three in step.
    const float delay = engine::Random::Range(0.3f, 2.0f);
    const engine::Template& templ = robot ? robotTemplate : glimboTemplate;
    if (!templ || !holes[index]) {
        return;
    }
    engine::GameObject& target = engine::Instantiate(templ, holes[index].get());
    auto* whackable = target.GetComponent<Whackable>();
    if (robot && engine::Random::Range(0, 3) == 1 && whackable) {
        whackable->EnableDistract();
    }
    if (whackable) {
        whackable->animationDuration = delay;
    }
    whackholes[index].inUse = true;
    AddDelayedAction(index, delay);
    engine::Destroy(&target, delay);
}

// Starts a worker only if the queue was empty. Entries added while another is still queued are
// left to its worker, which waits them out one after the other.
void GlimboWhackAC::AddDelayedAction(int index, float delay) {
    delayedActions.push_back({index, delay});
    if (delayedActions.size() == 1) {
        StartRoutine(ReleaseHoles());
    }
}

// Takes the entry before waiting, so one added meanwhile starts a worker of its own.
engine::Routine GlimboWhackAC::ReleaseHoles() {
    while (!delayedActions.empty()) {
        const DelayedAction action = delayedActions.front();
        delayedActions.pop_front();
        co_await engine::WaitSeconds(action.delay);
        if (action.index >= 0 && action.index < int(whackholes.size())) {
            whackholes[action.index].inUse = false;
        }
    }
}

void GlimboWhackAC::HitGlimbo() {
    playerScore += 1;
    if (GlimboWhackACUIUpdater* ui = Ui()) {
        ui->UpdatePlayerScore(playerScore);
    }
}

// Costs a life while any are left. With three lives the UI is told to disable index 2, then 1,
// then 0, and the last one ends the game. The gameover check keeps later hits from ending it
// twice.
void GlimboWhackAC::HitRobot() {
    robotScore += 1;
    if (lives > 0) {
        if (GlimboWhackACUIUpdater* ui = Ui()) {
            ui->DisableLife(lives - 1);
        }
        lives -= 1;
    }
    if (GlimboWhackACUIUpdater* ui = Ui()) {
        ui->UpdateRobotscore(robotScore);
    }
    if (lives == 0 && !gameover) {
        Endgame(false);
    }
}

void GlimboWhackAC::Endgame(bool win) {
    gameover = true;
    // The end sequence goes home by itself; a leave now would go twice.
    if (LeaveBTN* leave = LeaveBTN::Instance()) {
        leave->HideButton();
    }
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->FadeBgMusic(2, false, 0);
    }
    VariableReader* store = VariableReader::Instance();
    // A score of 25 at level 4 gives 25 * 10 * 4 = 1000. It is fixed here, so hits during the
    // closing sequence no longer change the payout.
    const engine::BigInteger amount =
        engine::BigInteger(playerScore) * 10 * (store ? store->levelReader : 0);
    if (win && store) {
        store->VARS_Settmp_Glimbos(amount, false);
    }
    SavingSES::SaveNow();
    StartRoutine(EndSequence(win, amount));
}

// The amount is taken by value because the routine outlives the local variable in Endgame.
engine::Routine GlimboWhackAC::EndSequence(bool win, engine::BigInteger amount) {
    co_await engine::WaitSeconds(0.4);
    if (win) {
        PlaySound("firework");
        PlaySound("victory");
        PlaySound("defeat_robot");
    } else {
        PlaySound("defeat");
        PlaySound("victory_robot");
    }
    if (GlimboWhackACUIUpdater* ui = Ui()) {
        // A loss shows 0, whatever the score would have been worth.
        ui->EndGame(win, win ? amount : engine::BigInteger(0));
    }
    co_await engine::WaitSeconds(6);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

}  // namespace game
