#pragma once

#include <string>
#include <string_view>

#include "engine/core/KeptFile.h"

namespace game {

// Logs why the save file at `savePath` could not be read and where the game goes on from,
// and returns the language key of what the player is told: `keyPrefix` followed by
// "saverestored", "saveunreadable" or "saveleftalone".
std::string ReportUnreadable(const std::string& savePath, const engine::KeptFile::Loaded& loaded,
                             std::string_view keyPrefix);

}  // namespace game
