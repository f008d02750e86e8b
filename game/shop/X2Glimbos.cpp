/*
 * Resets the price and applies a purchase: achievement check, multiplier, then price step.
 */
#include "game/shop/X2Glimbos.h"

#include "game/core/GameManager.h"
#include "game/save/SavingSES.h"
#include "game/services/GameServiceIds.h"

namespace game {

void X2Glimbos::SetDefaultValues() {
    itemPrice = defaultPrice;
}

void X2Glimbos::BuyItem() {
    CheckAchievementAtTop(GameServiceIds::achievement_glimbo_magic());
    GameManager::Instance()->AddMultiplier();
    RaisePrice(500, 2500);
    // Last, so the new multiplier and price are in place when the save runs.
    SavingSES::SaveNow();
}

}  // namespace game
