/*
 * Pays a random reward into the season-2 balance, asks for a save and shows the amount in a label
 * that Update fades out. The payment comes before the check on the label and its object, so it
 * does not depend on either.
 */
#include "game/services/VideoAds4.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/state/RunState.h"

namespace game {

void VideoAds4::Start() {
    if (engine::GameObject* shown = Required(rewardtextOb, "rewardtextOb")) {
        shown->SetActive(false);
    }
}

void VideoAds4::RewardPlayer() {
    engine::Log::Info("PLAYER REW");
    engine::GameObject* shown = Required(rewardtextOb, "rewardtextOb");
    engine::Label* label = Required(sr, "sr");
    const int reward = engine::Random::Range(kLeast, kBeyondMost);
    AddCapped(state::run.season2.glimbos, reward);
    state::AskSeason2Save();
    if (!shown || !label) {
        return;
    }
    shown->SetActive(true);
    label->text = std::to_string(reward) + AppLanguage::GetLanguageKeyString("s2 glimbos added");
    label->color.a = alpha;
    // A reward paid during a running fade restarts it from full alpha with the new amount.
    fade = true;
    fadeFrom_ = alpha;
    elapsed_ = 0;
}

void VideoAds4::Update() {
    engine::GameObject* shown = rewardtextOb.get();
    engine::Label* label = sr.get();
    if (!fade || !shown || !label) {
        return;
    }
    if (elapsed_ < duration) {
        elapsed_ += engine::Time::deltaTime();
        // The ratio is capped at 1 so a long last frame cannot overshoot endValue. With the
        // default values, one second in gives an alpha of 0.5.
        label->color.a = fadeFrom_ + (endValue - fadeFrom_) * std::min(1.0f, elapsed_ / duration);
        return;
    }
    shown->SetActive(false);
    fade = false;
}

}  // namespace game
