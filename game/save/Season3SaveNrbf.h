#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfValue.h"
#include "game/save/Season3Save.h"

namespace game {

inline constexpr std::string_view kSeason3Class = "SavingSES+SaveData";
inline constexpr std::string_view kShoppingItemClass = "SavingSES+ShoppingItemSaveData";

// Reads a season-3 save file; throws engine::nrbf::FormatError when it is not one.
Season3Save ReadSeason3(std::span<const std::byte> bytes);
// The same, from a graph already read.
Season3Save Season3FromNrbf(const engine::nrbf::ObjectPtr& root);

// The bytes the platform serialiser writes for `save`. Throws std::invalid_argument when
// the record cannot be written (a capacity below the item count or past what can be read).
std::vector<std::byte> WriteSeason3(const Season3Save& save);

}  // namespace game
