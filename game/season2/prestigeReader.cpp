#include "game/season2/prestigeReader.h"

#include <string>

namespace game {

// A prestige of 0 would make every tap worth nothing.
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
    for (const auto& label : text) {
        if (label) {
            label->text = "pr:" + std::to_string(prestige);
        }
    }
}

}  // namespace game
