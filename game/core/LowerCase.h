#pragma once

#include <string>

namespace game {

// Text keys and scene names are built from item names in lower case (ASCII).
std::string LowerCase(std::string text);

}  // namespace game
