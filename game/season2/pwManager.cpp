/*
 * Adds power to a shared amount at the shop's pace and pays it out as glimbos on a claim. The same
 * component serves two kinds of scene: in the main scene it only accrues and shows a notice when
 * the store is full, elsewhere it also drives the slider, labels and clouds. Since the amount and
 * the shop's values are in the run state, both kinds work on the same store.
 */
#include "game/season2/pwManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/Season2Counters.h"

namespace game {
namespace {

Season2Statics& Shop() {
    return state::run.season2Statics;
}

// Labels may be left unset, as a scene need not have them all; the text is then dropped.
void Say(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void pwManager::Start() {
    if (!isInMainScene && powerslider) {
        powerslider->maxValue = float(Shop().powerCapacity);
    }
    // Hides the notice only while there is room; at capacity it stays as the scene set it.
    if (isInMainScene && powerNotice && claimPowerAmount < Shop().powerCapacity) {
        powerNotice->SetActive(false);
    }
}

void pwManager::Update() {
    if (!isInMainScene) {
        Say(claimText, std::to_string(claimPowerAmount));
    }
    // At power level 0 the timer does not advance, so no power accrues.
    if (state::run.season2.powerLevel > 0) {
        tt += engine::Time::deltaTime();
        if (tt > float(Shop().powertimer)) {
            StepPower();
        }
    }
    if (!isInMainScene) {
        FollowAmount();
        DriftClouds();
    }
}

// A step may pass the capacity by less than one step's power.
void pwManager::StepPower() {
    engine::Log::Info("PW TIMER: " + std::to_string(Shop().powertimer));
    if (claimPowerAmount < Shop().powerCapacity) {
        AddCapped(claimPowerAmount, Shop().powerAmount);
        if (!isInMainScene) {
            Say(amount, std::to_string(claimPowerAmount));
        }
    } else if (isInMainScene && powerNotice) {
        // The step that fills the store does not show the notice; the next one does, a full
        // powertimer later.
        powerNotice->SetActive(true);
    }
    tt = 0;
}

void pwManager::FollowAmount() {
    if (!powerslider) {
        return;
    }
    // The slider covers a share of the gap each frame, so after a claim it slides down to 0
    // instead of jumping.
    const float gap = float(claimPowerAmount) - powerslider->value();
    powerslider->SetValueWithoutNotify(powerslider->value() +
                                       gap * std::min(1.0f, 2 * engine::Time::deltaTime()));
    // Compares with the maximum that Start copied from the shop, not with the current capacity.
    if (powerslider->maxValue <= float(claimPowerAmount)) {
        Say(amount, "full");
    }
}

// Clouds drift in from alternate sides; now and then one carries a bonus glimbo.
void pwManager::DriftClouds() {
    ttt += engine::Time::deltaTime();
    // Until the shop has set a pace, clouds come at a calm one rather than every frame.
    const float every = cloudspeed > 0 ? cloudspeed : kCalmCloudSeconds;
    if (!cloud || ttt < every) {
        return;
    }
    ttt = 0;
    engine::GameObject& made = engine::Instantiate(cloud, cnvs.get());
    made.rect().anchoredPosition = pos[r];
    made.rect().localScale = {0, 0};
    // Flips between 0 and 1, the two entries of pos.
    r = 1 - r;
    if (rglimbo && engine::Random::Effects().Range(0.0f, 1.0f) < kBonusGlimboOdds) {
        engine::GameObject& bonus = engine::Instantiate(rglimbo, cnvs.get());
        // The bonus starts 50 above the cloud's own position and is a separate object with its own
        // lifetime.
        bonus.rect().anchoredPosition = made.rect().anchoredPosition + engine::Vec2{0, 50};
        engine::Destroy(&bonus, kBonusGlimboSeconds);
    }
}

void pwManager::claimpower() {
    // The text is chosen before the amount is cleared at the end; after that it would read NO
    // POWER every time.
    Say(t, claimPowerAmount <= 0 ? "NO POWER" : "POWER CLAIMED");
    // A negative amount pays 0 and so cannot lower the balance.
    AddCapped(state::run.season2.glimbos, std::max(0, claimPowerAmount));
    state::AskSeason2Save();
    if (anm) {
        anm->rect().localScale = {1.3f, 1.3f};
        engine::Tween::Scale(anm->rect(), {1, 1}, 0.5f);
    }
    claimPowerAmount = 0;
}

}  // namespace game
