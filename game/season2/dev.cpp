/*
 * Shows the prestige after its translated caption each frame, and on request adds 10,000 glimbos
 * through the capped helper and asks for a save.
 */
#include "game/season2/dev.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/Season2Counters.h"
#include "game/state/RunState.h"

namespace game {

void dev::Update() {
    if (engine::Label* label = Required(prestigeText, "prestigeText")) {
        label->text = AppLanguage::GetLanguageKeyString("s2 prestige") +
                      std::to_string(state::run.season2.prestige);
    }
}

void dev::addsomemore() {
    AddCapped(state::run.season2.glimbos, kGift);
    state::AskSeason2Save();
}

}  // namespace game
