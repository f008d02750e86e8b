/*
 * Runs a two-phase timer: time climbs until it passes the needed amount, then levelup turns it
 * round and Drain runs it down below -1. The phase, level and whole seconds live in the saved
 * record, so Start can pick up where the last run stopped. Refresh has to follow each change of
 * level or needed time, since only it updates the bar's maximum and the level text.
 */
#include "game/season2/playSlider.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"

namespace game {

void playSlider::Start() {
    if (playXlevel == 0) {
        playXlevel = 1;
    }
    // Set so that a boost resumed from a save places no sign; the first filling frame clears it
    // for the next boost.
    ins = true;
    if (timeInInt > 0) {
        time = static_cast<float>(timeInInt);
    }
    Refresh();
    applied = true;
    state::AskSeason2Save();
}

void playSlider::Update() {
    if (!applied) {
        return;
    }
    if (levelup) {
        Drain();
    } else {
        time += engine::Time::deltaTime() * (fastForwardWon ? 2.0f : 1.0f);
        ins = false;
    }
    // With 60 needed, the level rises just past 61 and the next one needs 80. At the default rate
    // of 6 a second the drain then lasts about 10 seconds.
    if (time > static_cast<float>(timeNeeded) + 1 && !levelup) {
        AddCapped(timeNeeded, kLevelTimeStep);
        AddCapped(playXlevel, 1);
        // saved1 and saved2 take turns, so each change of phase refreshes and asks for a save
        // once.
        if (!saved2) {
            Refresh();
            state::AskSeason2Save();
            saved1 = false;
            saved2 = true;
        }
        levelup = true;
    }
    // The saved copy is in whole seconds; Start ignores one of 0 or less and keeps time as it was.
    timeInInt = static_cast<std::int32_t>(std::lround(time));
    if (engine::Slider* bar = theSlider.get()) {
        bar->SetValueWithoutNotify(time);
    }
}

void playSlider::Drain() {
    time -= engine::Time::deltaTime() * multipl;
    if (time < -1) {
        if (!saved1) {
            Refresh();
            state::AskSeason2Save();
            saved1 = true;
            saved2 = false;
        }
        levelup = false;
        return;
    }
    PlaceBoostSign();
}

// One sign beside the bar for each boost.
void playSlider::PlaceBoostSign() {
    if (ins || !allx2Obj) {
        return;
    }
    engine::GameObject* bar = theSlider ? &theSlider->gameObject() : nullptr;
    engine::Instantiate(allx2Obj, bar ? bar->parent() : nullptr);
    ins = true;
}

void playSlider::Refresh() {
    if (engine::Slider* bar = Required(theSlider, "theSlider")) {
        bar->maxValue = static_cast<float>(timeNeeded);
    }
    if (engine::Label* label = Required(leveltext, "leveltext")) {
        label->text =
            AppLanguage::GetLanguageKeyString("s2 play level") + std::to_string(playXlevel);
    }
}

}  // namespace game
