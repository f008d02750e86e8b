#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfValue.h"
#include "game/save/Season2Save.h"

namespace game {

inline constexpr std::string_view kSeason2Class = "SaveData";

// Reads a season-2 save file; throws engine::nrbf::FormatError when it is not one.
Season2Save ReadSeason2(std::span<const std::byte> bytes);
// The same, from a graph already read.
Season2Save Season2FromNrbf(const engine::nrbf::ObjectPtr& root);

// The bytes the platform serialiser writes for `save`.
std::vector<std::byte> WriteSeason2(const Season2Save& save);

}  // namespace game
