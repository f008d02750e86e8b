#pragma once

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/Season2Save.h"
#include "game/save/Season3Save.h"

namespace game {

// Either save record, for tools that take whichever file they are given.
using AnySave = std::variant<Season3Save, Season2Save>;

// Reads a save file of either season, told apart by the class of its root record.
// Throws engine::nrbf::FormatError.
AnySave ReadAnySave(std::span<const std::byte> bytes);
std::vector<std::byte> WriteAnySave(const AnySave& save);

nlohmann::ordered_json AnySaveToJson(const AnySave& save);
// The season is taken from "kind". Throws SaveJsonError.
AnySave AnySaveFromJson(const nlohmann::ordered_json& json);

}  // namespace game
