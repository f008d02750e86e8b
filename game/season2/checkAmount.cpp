/*
 * Rewrites the label each frame with the season-2 balance as bare digits, with no caption.
 */
#include "game/season2/checkAmount.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/state/RunState.h"

namespace game {

void checkAmount::Update() {
    if (engine::Label* shown = Required(label, "label")) {
        shown->text = std::to_string(state::run.season2.glimbos);
    }
}

}  // namespace game
