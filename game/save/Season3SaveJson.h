#pragma once

#include <nlohmann/json.hpp>

#include "game/save/Season3Save.h"

namespace game {

// The record as JSON: "kind" "season3", "library", every member in file order, then
// "capacity", "version" and "internStrings" only when they differ from what a fresh list
// and uninterned strings give.
nlohmann::ordered_json Season3ToJson(const Season3Save& save);

// Reads that shape back; throws SaveJsonError naming the member that is wrong.
Season3Save Season3FromJson(const nlohmann::ordered_json& json);

}  // namespace game
