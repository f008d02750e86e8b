/*
 * Joins the balance and a translated suffix each frame; no space is added here, so the translation
 * must bring its own.
 */
#include "game/season2/countDaGlimbos.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/state/RunState.h"

namespace game {

void countDaGlimbos::Update() {
    if (engine::Label* shown = Required(glimbos, "glimbos")) {
        shown->text = std::to_string(state::run.season2.glimbos) +
                      AppLanguage::GetLanguageKeyString("s2 glimbos count");
    }
}

}  // namespace game
