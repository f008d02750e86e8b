/*
 * Writes the plane cash with a plus sign, such as "+25", once at Start; later changes do not reach
 * the label.
 */
#include "game/season2/readwin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/state/RunState.h"

namespace game {

void readwin::Start() {
    if (auto* label = gameObject().GetComponent<engine::Label>()) {
        label->text = "+" + std::to_string(state::run.season2Statics.planeCash);
    }
}

}  // namespace game
