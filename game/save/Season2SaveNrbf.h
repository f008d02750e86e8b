#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfValue.h"
#include "game/save/Season2Save.h"

namespace game {

inline constexpr std::string_view kSeason2Class = "SaveData";

// Reads a season-2 save file; throws engine::nrbf::FormatError when it is not one.
Season2Save ReadSeason2(std::span<const std::byte> bytes);
// Reads a file laid out exactly as the platform writes this record, or nothing, leaving
// every other file to the general reader.
std::optional<Season2Save> ReadSeason2Directly(std::span<const std::byte> bytes);
// The same as ReadSeason2, from a graph already read by the general reader.
Season2Save Season2FromNrbf(const engine::nrbf::ObjectPtr& root);

// The bytes the platform serialiser writes for `save`. Throws std::invalid_argument for a
// library name the reader refuses.
std::vector<std::byte> WriteSeason2(const Season2Save& save);

}  // namespace game
