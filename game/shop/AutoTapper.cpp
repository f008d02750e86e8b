/*
 * Sets the tap interval to 1 / level seconds on purchase, so level 4 taps every 0.25 seconds, and
 * saves last, after the price is raised.
 */
#include "game/shop/AutoTapper.h"

#include "game/core/GameManager.h"
#include "game/save/SavingSES.h"
#include "game/services/GameServiceIds.h"

namespace game {

void AutoTapper::SetDefaultValues() {
    itemLevel = 1;
    itemPrice = defaultPrice;
}

void AutoTapper::BuyItem() {
    CheckAchievementAtTop(GameServiceIds::achievement_mechanic());
    GameManager::Instance()->EnableAutoTap(1.0f / static_cast<float>(itemLevel));
    RaisePrice(500, 2500);
    SavingSES::SaveNow();
}

}  // namespace game
