#pragma once

#include <string>
#include <string_view>

namespace engine::nrbf {

// A class name with the library names of its generic arguments left out, so that
// "List`1[[Item, Game, Version=1.0.0.0]]" and "List`1[[Item, Other]]" compare equal.
std::string TypeNameWithoutLibraries(std::string_view name);

// True when both names denote the same type whatever libraries they name.
bool SameTypeName(std::string_view a, std::string_view b);

}  // namespace engine::nrbf
