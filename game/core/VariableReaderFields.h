#pragma once

#include <optional>
#include <string>

namespace game {

// A store field by name as text, for the play-script's `var`; "s2:NAME" is the live
// season-2 record's member NAME.
std::optional<std::string> VariableReaderField(const std::string& field);

}  // namespace game
