#pragma once

#include <string>

namespace game {

// Starts loading a season-2 scene by name. A scene this build does not have is logged and
// nothing happens, so a button to it is only a dead end, never a crash.
bool LoadSeason2Scene(const std::string& scene);

}  // namespace game
