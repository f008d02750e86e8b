/*
 * Lowers a parcel at a speed that steps up once a second until a claim pays out, leaves a label
 * and destroys the parcel.
 */
#include "game/season2/parachutePakkage.h"

#include "engine/core/Time.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/gamemangerscript.h"
#include "game/state/RunState.h"

namespace game {

void parachutePakkage::Start() {
    speed = kStartSpeed;
}

void parachutePakkage::Update() {
    const float step = engine::Time::deltaTime();
    rect().anchoredPosition.y -= speed * kUnit * step;
    tt += step;
    // A loop, so that a long frame loses no step: 2.5 seconds raise the speed twice and carry 0.5
    // over.
    while (tt >= 1) {
        speed += kSpeedUpEachSecond;
        tt -= 1;
    }
}

void parachutePakkage::claimObj() {
    AddCapped(gamemangerscript::glimboClicks, state::run.season2Statics.planeCash);
    state::AskSeason2Save();
    if (claimedTExt) {
        // The label goes under gm rather than the parcel, which is destroyed just below.
        engine::GameObject& label = engine::Instantiate(claimedTExt, Required(gm, "gm"));
        label.rect().SetPosition(rect().WorldCenter());
        engine::Destroy(&label, kClaimedSeconds);
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
