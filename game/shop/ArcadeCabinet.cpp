/*
 * Resets a cabinet to level 1 and, on purchase, raises its price and enables it in GameACs by
 * itemName.
 */
#include "game/shop/ArcadeCabinet.h"

#include <algorithm>

#include "game/arcade/GameACs.h"

namespace game {

float ArcadeCabinet::CoolDownAt(int level) {
    // Level 2 gives 325 seconds; from level 22 on the floor of 30 applies.
    return std::max(650.0f / static_cast<float>(level), 30.0f);
}

void ArcadeCabinet::SetDefaultValues() {
    itemLevel = 1;
    acTime = kCoolDownSeconds;
    itemPrice = defaultPrice;
}

void ArcadeCabinet::BuyItem() {
    RaisePrice(smallStep_, bigStep_);
    if (GameACs* cabinets = GameACs::Instance()) {
        cabinets->Enable_AC(itemName);
    }
}

}  // namespace game
