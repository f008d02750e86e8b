#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfValue.h"
#include "game/save/Season3Layout.h"
#include "game/save/Season3Save.h"

namespace game {

// Reads a season-3 save file; throws engine::nrbf::FormatError when it is not one.
Season3Save ReadSeason3(std::span<const std::byte> bytes);
// The same, from a graph already read by the general reader.
Season3Save Season3FromNrbf(const engine::nrbf::ObjectPtr& root);

// The bytes the platform serialiser writes for `save`. Throws std::invalid_argument when
// the record cannot be written so that it reads back (see Season3Writer).
std::vector<std::byte> WriteSeason3(const Season3Save& save);

}  // namespace game
