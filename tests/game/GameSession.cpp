/*
 * Builds the item records of a first-launch save and looks them up by name, so tests can seed a
 * session and edit single items.
 */
#include "tests/game/GameSession.h"

#include "game/shop/ShopCatalog.h"

namespace game::testing {

std::int32_t GameSession::DefaultPrice(const std::string& definition) {
    // The result of Find is used unchecked, so the name must be in the catalog.
    return ShopCatalog::Find(definition)->defaultPrice;
}

Season3Save GameSession::FirstRunSave() {
    Season3Save save = NewSeason3Save();
    for (const char* name : {"AutoTapper", "X2Glimbos", "X2XP"}) {
        save.shopItemDatas->push_back(ShoppingItemSaveData{name, 1, DefaultPrice(name), -1, -1, false, false});
    }
    for (const char* name : {"GlimboJack", "GlimboRoulette", "GlimboWheel", "GlimboWhack", "GlimboKatana",
                             "GlimboBoom"}) {
        save.shopItemDatas->push_back(ShoppingItemSaveData{name, 1, DefaultPrice(name), -1, 720, false, false});
    }
    return save;
}

// Skips null records; edits through the returned reference change the save itself.
ShoppingItemSaveData& Item(Season3Save& save, const std::string& name) {
    for (auto& record : *save.shopItemDatas) {
        if (record && record->ItemName == name) {
            return *record;
        }
    }
    throw std::out_of_range("no item record " + name);
}

}  // namespace game::testing
