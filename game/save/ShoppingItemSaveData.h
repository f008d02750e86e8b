#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/save/RecordField.h"

namespace game {

// The saved state of one shop item, keyed by the name of the item's definition.
struct ShoppingItemSaveData {
    std::optional<std::string> ItemName;
    std::int32_t ItemLevel = 0;
    std::int32_t ItemPrice = 0;
    float ACTimer = 0;
    float ACTime = 0;
    bool Unlocked = false;
    bool AlreadySpawned = false;

    bool operator==(const ShoppingItemSaveData&) const = default;
};

using ShoppingItemField =
    RecordField<ShoppingItemSaveData, std::optional<std::string>, std::int32_t, float, bool>;

// The item's properties in file order, by property name.
std::span<const ShoppingItemField> ShoppingItemFields();

}  // namespace game
