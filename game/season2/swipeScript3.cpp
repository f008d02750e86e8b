/*
 * Turns swipes and arrow presses into paid slices while katana time runs. After KatanaEventActive,
 * each Update lets Detect raise direction flags, and any raised flag makes Slice draw the slash,
 * pay by PayoutFor, clear the flags and start a short pause. Between frames, cnRun blocks new
 * swipes until Pause ends and touchBegan_ decides whether a touch's end may count. Once katana is
 * off, Update runs AfterEvent instead, which times the counter out.
 */
#include "game/season2/swipeScript3.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/playSlider.h"
#include "game/state/RunState.h"

namespace game {
namespace {

constexpr std::array<std::int32_t, 10> kPayByLevel{50,  100,  150,  250,  500,
                                                   750, 1000, 1250, 1500, 1750};
constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 2;

}  // namespace

swipeScript3::swipeScript3() {
    if (instance == nullptr) {
        instance = this;
    }
}

swipeScript3::~swipeScript3() {
    // Only the component that holds the pointer clears it, so destroying a second one does not cut
    // callers off from the first.
    if (instance == this) {
        instance = nullptr;
    }
}

void swipeScript3::KatanaEventActive() {
    if (collected) {
        collected->gameObject().SetActive(true);
    }
    katana = true;
    // Lowering ll rearms AfterEvent, which times the counter out again once this katana time ends.
    ll = false;
    coll = 0;
    touchBegan_ = false;
    // A new katana time starts its count at nothing, not at the last one's.
    ShowCount();
}

void swipeScript3::KatanaEventUnactive() {
    // The count and its label are left for AfterEvent to remove. AfterEvent also calls this on
    // idle frames after that, so it must bear repeating.
    katana = false;
    swiped = false;
    ShowMain(true);
}

void swipeScript3::ResetGlimbo() {
    if (!katana) {
        ShowMain(true);
    }
}

// The boost doubles the first three levels whole, and from level 4 only what the balance
// gets; level 10 it leaves alone.
swipeScript3::Payout swipeScript3::PayoutFor(std::int32_t katanaLevel, bool boost) {
    // A level outside 1 to 10 pays nothing, and the check keeps the index below inside the table.
    if (katanaLevel < 1 || katanaLevel > std::int32_t(kPayByLevel.size())) {
        return {};
    }
    const std::int32_t pay = kPayByLevel[std::size_t(katanaLevel - 1)];
    if (!boost || katanaLevel == 10) {
        return {pay, pay};
    }
    // With the boost, level 3 gives 300 to both, while level 4 shows 250 on the counter and puts
    // 500 in the balance.
    return {katanaLevel <= 3 ? 2 * pay : pay, 2 * pay};
}

void swipeScript3::Start() {
    if (debug) {
        engine::Log::Info("-----SWIPESCRIP3 BY ORVANE-----");
        engine::Log::Info("-----DEBUGGING is ACTIVE-----");
    }
}

void swipeScript3::Update() {
    if (!katana) {
        AfterEvent();
        return;
    }
    Detect();
    if (AnyDirection()) {
        swiped = true;
    }
    if (swiped) {
        Slice();
    } else {
        // The glimbo hidden by a slice comes back on the next Update that has none.
        ShowMain(true);
    }
}

// A touch's start is taken even during the pause after a slice, so a quick second swipe
// still counts from where it began.
void swipeScript3::Detect() {
    const auto& touches = engine::Input::touches();
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) {
        engine::Log::Info("start touch");
        startPos = touches.front().position;
        touchBegan_ = true;
    }
    // A touch that ends during the pause is not read as a swipe; only a start is noted above.
    if (swiped || cnRun) {
        return;
    }
    DetectTouch();
    DetectKeys();
}

void swipeScript3::DetectTouch() {
    const auto& touches = engine::Input::touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Ended || !touchBegan_) {
        return;
    }
    const engine::Touch& touch = touches.front();
    touchBegan_ = false;
    // Each axis is tested by itself and must exceed minDIST. With minDIST at 50, a move of (80,
    // 60) raises both right and up but still makes one slice, and (50, 0) raises nothing.
    direction = touch.position - startPos;
    swipedRight = swipedRight || direction.x > minDIST;
    swipedLeft = swipedLeft || direction.x < -minDIST;
    swipedUp = swipedUp || direction.y > minDIST;
    swipedDown = swipedDown || direction.y < -minDIST;
}

// On a desktop each arrow press is a swipe its way.
void swipeScript3::DetectKeys() {
    const struct {
        const char* key;
        bool& flag;
        engine::Vec2 way;
    } arrows[] = {{"left", swipedLeft, {-1, 0}},
                  {"right", swipedRight, {1, 0}},
                  {"up", swipedUp, {0, 1}},
                  {"down", swipedDown, {0, -1}}};
    // Presses in the same frame add up: up and right give (1, 1), a slash at 45 degrees. Opposite
    // keys cancel to zero, which leaves direction as it was although both flags are raised.
    engine::Vec2 pressed;
    for (const auto& arrow : arrows) {
        if (engine::Input::GetKeyDown(arrow.key)) {
            arrow.flag = true;
            pressed = pressed + arrow.way;
        }
    }
    if (pressed.x != 0 || pressed.y != 0) {
        direction = pressed;
    }
}

bool swipeScript3::AnyDirection() const {
    return swipedLeft || swipedRight || swipedUp || swipedDown;
}

void swipeScript3::Slice() {
    ShowMain(false);
    // The signs of both axes pick the quadrant: left (-1, 0) gives 180 degrees and down (0, -1)
    // gives -90. This has to be worked out before direction is cleared.
    const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    direction = {};
    startPos = {};
    touchBegan_ = false;
    LogDirections();
    Slash(degrees);
    ShowCount();
    const Payout payout = PayoutFor(state::run.season2.katanaLevel, playSlider::levelup);
    AddCapped(state::run.season2.glimbos, payout.balance);
    AddCapped(coll, payout.counter);
    if (payout.balance != 0) {
        state::AskSeason2Save();
    }
    ClearDirections();
    // cnRun goes up here and comes down in Pause 0.08 seconds later, so Detect takes no new swipe
    // in between.
    if (!cnRun) {
        cnRun = true;
        StartRoutine(Pause());
    }
    // Lowered in the same frame it was raised, so one swipe pays once; left up, it would slice on
    // every Update.
    swiped = false;
}

// The slash lies along the swipe.
void swipeScript3::Slash(float degrees) {
    if (bb) {
        engine::GameObject& slash = engine::Instantiate(bb, Required(transf, "transf"));
        slash.rect().rotation = degrees;
        engine::Destroy(&slash, kSlashSeconds);
        anm = engine::RefTo(slash.GetComponent<engine::Animator>());
        if (engine::Animator* animator = anm.get()) {
            animator->SetBool("hit", true);
        }
    }
    if (swap) {
        swap->SetPitch(engine::Random::Effects().Range(kMinPitch, kMaxPitch));
        swap->Play();
    }
}

void swipeScript3::LogDirections() {
    if (!debug) {
        return;
    }
    const struct {
        bool& flag;
        const char* line;
    } flags[] = {{swipedDown, "sw down"},
                 {swipedUp, "sw up"},
                 {swipedLeft, "sw left"},
                 {swipedRight, "sw right"}};
    for (const auto& each : flags) {
        if (each.flag) {
            engine::Log::Info(each.line);
            each.flag = false;
        }
    }
}

void swipeScript3::ClearDirections() {
    swipedLeft = swipedRight = swipedUp = swipedDown = false;
}

// The counter stays two seconds after katana time, then goes with its count.
void swipeScript3::AfterEvent() {
    // ll is down while the counter is timing out and up once it is hidden. From then on idle
    // frames end here, which keeps tm at zero for the next count.
    if (ll) {
        tm = 0;
        KatanaEventUnactive();
        return;
    }
    tm += engine::Time::deltaTime();
    if (tm >= kCounterSeconds) {
        coll = 0;
        if (engine::Label* label = collected.get()) {
            label->gameObject().SetActive(false);
        }
        ShowMain(true);
        ll = true;
    }
}

void swipeScript3::ShowCount() {
    if (engine::Label* label = Required(collected, "collected")) {
        label->text = AppLanguage::GetLanguageKeyString("s2 collected") + std::to_string(coll);
    }
}

void swipeScript3::ShowMain(bool shown) {
    if (engine::GameObject* glimbo = Required(main, "main")) {
        glimbo->SetActive(shown);
    }
}

engine::Routine swipeScript3::Pause() {
    co_await engine::WaitSeconds(kPauseSeconds);
    cnRun = false;
}

}  // namespace game
