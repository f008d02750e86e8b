#pragma once

#include <string>
#include <string_view>

namespace game {

// The game module's library name written into new save files unless settings name another.
inline constexpr std::string_view kDefaultSaveLibrary =
    "Glimbo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The library name the settings give for save files ("saveLibraryName"). A name no save
// could be read back under is refused with an error in the log, and the default used.
std::string SaveLibraryFromSettings();

}  // namespace game
