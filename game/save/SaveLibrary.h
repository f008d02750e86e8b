#pragma once

#include <string_view>

namespace game {

// The game module's library name written into new save files unless settings name another.
inline constexpr std::string_view kDefaultSaveLibrary =
    "Glimbo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace game
