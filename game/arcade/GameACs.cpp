#include "game/arcade/GameACs.h"

#include "game/save/SavingSES.h"

namespace game {

void GameACs::Enable_AC(const std::string& /*itemName*/) {
    if (SavingSES* saver = SavingSES::Instance()) {
        saver->Save();
    }
}

}  // namespace game
