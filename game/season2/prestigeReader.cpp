#include "game/season2/prestigeReader.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"

namespace game {

// A prestige of 0 would make every tap worth its base alone.
void prestigeReader::Start() {
    if (prestige == 0) {
        prestige = 1;
    }
    prev = prestige;
}

void prestigeReader::Update() {
    if (prestige != prev) {
        state::AskSeason2Save();
        prev = prestige;
    }
    const std::string shown =
        AppLanguage::GetLanguageKeyString("s2 prestige") + std::to_string(prestige);
    for (const engine::Ref<engine::Label>& label : text) {
        if (label) {
            label->text = shown;
        }
    }
}

}  // namespace game
