/*
 * Pairs each saved property's name with a pointer to the struct member that holds it, in one
 * static table that outlives every span returned over it.
 */
#include "game/save/ShoppingItemSaveData.h"

namespace game {

std::span<const ShoppingItemField> ShoppingItemFields() {
    using S = ShoppingItemSaveData;
    static constexpr ShoppingItemField kFields[] = {
        {"ItemName", &S::ItemName},
        {"ItemLevel", &S::ItemLevel},
        {"ItemPrice", &S::ItemPrice},
        {"ACTimer", &S::ACTimer},
        {"ACTime", &S::ACTime},
        {"Unlocked", &S::Unlocked},
        {"AlreadySpawned", &S::AlreadySpawned},
    };
    return kFields;
}

}  // namespace game
