#include "game/shop/ArcadeCabinet.h"

#include "game/arcade/GameACs.h"

namespace game {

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
