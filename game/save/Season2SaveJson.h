#pragma once

#include <nlohmann/json.hpp>

#include "game/save/Season2Save.h"

namespace game {

// The record as JSON: "kind" "season2", "library", then every member in file order.
nlohmann::ordered_json Season2ToJson(const Season2Save& save);

// Reads that shape back; throws SaveJsonError naming the member that is wrong.
Season2Save Season2FromJson(const nlohmann::ordered_json& json);

}  // namespace game
