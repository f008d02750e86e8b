/*
 * Moves a text in timed phases: still for the first second, fast towards pos1 until 1.7, a creep
 * towards pos2 until offTimer, then a rush to pos2. Arrival sets stopCode, which freezes the
 * timers.
 */
#include "game/season2/textAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// Compared with a squared distance, so arrival means within 0.00001 units.
constexpr float kAtTextTarget = 1e-10f;

}  // namespace

void textAnimation::Start() {
    start_ = rect().anchoredPosition;
}

void textAnimation::Update() {
    // Tested before stopCode, so a text that has already arrived can still be restarted.
    if (reset) {
        StartOver();
    }
    if (stopCode) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer < offTimer) {
        if (timer >= kInFrom && timer < kInUntil) {
            MoveTowards(pos1, speed);
        } else if (timer >= kInUntil) {
            stc = true;
            MoveTowards(pos2, kCreep);
        }
        return;
    }
    tt += engine::Time::deltaTime();
    MoveTowards(pos2, kHurry);
    if (engine::SquaredDistance(rect().anchoredPosition, pos2) < kAtTextTarget) {
        stopCode = true;
    } else if (tt > kGiveUp) {
        // The restart itself happens at the top of the next Update.
        stc2 = true;
        reset = true;
    }
}

void textAnimation::MoveTowards(engine::Vec2 to, float unitsPerSecond) {
    rect().anchoredPosition = engine::MoveTowards(rect().anchoredPosition, to,
                                                  unitsPerSecond * engine::Time::deltaTime());
}

void textAnimation::StartOver() {
    rect().anchoredPosition = start_;
    timer = 0;
    tt = 0;
    stc = false;
    stc2 = false;
    reset = false;
    stopCode = false;
}

}  // namespace game
