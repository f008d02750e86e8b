/*
 * Runs a shop purchase and holds the reset, price and achievement helpers that the items share.
 * Buy checks the balance, raises the level, takes the price and calls the subclass's BuyItem, then
 * has the variables checked and the shop labels redrawn from the settled values.
 */
#include "game/shop/ShoppingItem.h"

#include "engine/core/Log.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/GameManager.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/NotificationManager.h"
#include "game/services/AchievementManager.h"
#include "game/shop/ShopSES3.h"

namespace game {

void ShoppingItem::Buy() {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    const engine::BigInteger& balance = manager->SYSTEM_GetGlimbos();
    if (balance >= itemPrice && itemLevel <= kMaxLevel) {
        if (itemLevel == kMaxLevel) {
            return;
        }
        ++itemLevel;
        if (AudioInstancer* audio = AudioInstancer::Instance()) {
            audio->PlayAudioString("buy", false, 1);
        }
        // Must come before BuyItem, which can raise itemPrice; otherwise the player would pay the
        // next level's price.
        manager->DeductGlimbos(itemPrice);
        BuyItem();
        VariableReader::Instance()->GAME_VarsCheck();
        if (ShopSES3* shop = ShopSES3::Instance()) {
            shop->UpdateRowLabels();
        }
        return;
    }
    engine::Log::Warning("not enough glimbos or maxxed out");
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg", AppLanguage::GetLanguageKeyString("not enough"));
    }
}

void ShoppingItem::SV_SetDefaultValues() {
    unlocked = false;
    alreadySpawned = false;
    itemLevel = 1;
    acTime = -1;
    acTimer = -1;
    engine::Log::Info("shopping values initialized");
    // Runs last, so a subclass can replace the values above; the price is reset only there.
    SetDefaultValues();
}

void ShoppingItem::RaisePrice(std::int32_t small, std::int32_t big) {
    // Buy has already raised the level: with steps 500 and 2500, reaching level 5 adds 500 and
    // reaching level 6 adds 2500.
    itemPrice += itemLevel < 6 ? small : big;
}

void ShoppingItem::CheckAchievementAtTop(const std::string& achievement) const {
    if (itemLevel > 9) {
        AchievementManager::CheckAndUnlock(achievement);
    }
}

}  // namespace game
