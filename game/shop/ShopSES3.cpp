/*
 * Fills the shop's two sections with entries linked to their items and keeps the labels current.
 * Start launches a routine that waits briefly, builds both sections and then refreshes the labels;
 * ShoppingItem::Buy asks for the same refresh after a purchase. The refresh finds entries again
 * through the rows' children, as no separate list of them is kept.
 */
#include "game/shop/ShopSES3.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShoppingItem.h"

namespace game {

void ShopSES3::Start() {
    StartRoutine(FillSoon());
}

engine::Routine ShopSES3::FillSoon() {
    co_await engine::WaitSeconds(0.1);
    FillSection(gameplayRowItems, gameplayRows);
    FillSection(powerupRowItems, powerupRows);
    UpdateRowLabels();
}

void ShopSES3::FillSection(const std::vector<ShoppingItem*>& items,
                           const std::vector<engine::Ref<engine::GameObject>>& rows) {
    std::size_t row = 0;
    int column = 0;
    for (ShoppingItem* item : items) {
        if (row >= rows.size()) {
            engine::Log::Warning("Not enough rows available to populate all items.");
            return;
        }
        // A missing row still uses up its three places: its items are skipped and later ones keep
        // their rows.
        if (rows[row] && shopItem) {
            engine::GameObject& entry = engine::Instantiate(shopItem, rows[row].get());
            if (auto* shown = entry.GetComponent<ShopItem>()) {
                shown->Link(*item);
                shown->SetIcon(item->icon);
                shown->UpdateLabels();
            }
        }
        // Seven items fill rows 0 and 1 and put the last in row 2, so with only two rows the
        // seventh draws the warning.
        if (++column == kPerRow) {
            column = 0;
            ++row;
        }
    }
}

void ShopSES3::UpdateRowLabels() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->UpdateGlimboLabel();
    }
    RefreshRows(gameplayRows);
    RefreshRows(powerupRows);
}

void ShopSES3::RefreshRows(const std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        for (engine::GameObject* child : row->children()) {
            if (auto* entry = child->GetComponent<ShopItem>()) {
                entry->UpdateLabels();
            }
        }
    }
}

}  // namespace game
