/*
 * Offers a holiday gift and records that it was taken. Start hides the gift, and Offer shows it
 * again a few frames later if it is unclaimed and the date fits.
 */
#include "game/rewards/FreeGift.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/costumes/CustomeInventory.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"

namespace game {

void FreeGift::Start() {
    if (engine::GameObject* box = Required(gift, "gift")) {
        box->SetActive(false);
    }
    StartRoutine(Offer());
}

engine::Routine FreeGift::Offer() {
    // The claimed flag is read only after these waits, so a change made to it during the first
    // frames still counts.
    co_await engine::WaitEndOfFrame();
    co_await engine::NextFrame();
    co_await engine::WaitEndOfFrame();
    if (!claimedHolidayGift && GameManager::IsGameRunningInDecemberPeriod() && gift) {
        gift->SetActive(true);
    }
}

void FreeGift::OpenGift(const std::string& type) {
    if (type != "festive_hat") {
        return;
    }
    if (gift) {
        gift->SetActive(false);
    }
    // Set before the costume display is refreshed and the game is saved, so that both work with
    // the gift already claimed.
    claimedHolidayGift = true;
    if (CustomeInventory* inventory = CustomeInventory::Instance()) {
        inventory->SetupDisplay();
    }
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg", AppLanguage::GetLanguageKeyString("newunlock"));
    }
    SavingSES::SaveNow();
}

}  // namespace game
