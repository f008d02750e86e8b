/*
 * Each purchase raises the price and adds one to the shared XP multiplier before saving.
 */
#include "game/shop/X2XP.h"

#include "game/core/VariableReader.h"
#include "game/save/SavingSES.h"

namespace game {

void X2XP::SetDefaultValues() {
    itemLevel = 1;
    itemPrice = defaultPrice;
}

void X2XP::BuyItem() {
    RaisePrice(500, 2500);
    VariableReader::Instance()->xp_multiplier += 1;
    SavingSES::SaveNow();
}

}  // namespace game
