/*
 * Hands the season-2 balance to the run's stocks on each Update, stamped with unscaled time, and
 * survives scene loads.
 */
#include "game/season2/stocksRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/RunState.h"

namespace game {

void stocksRecorder::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
}

void stocksRecorder::Update() {
    state::run.stocks.Record(engine::Time::unscaledTime(), state::run.season2.glimbos);
}

}  // namespace game
