#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The text `glimbo-save dump` prints for a record's JSON: one member a line, one list item
// a line, floats the way the platform prints them (7 significant digits, or 9 when 7 do
// not read back as the same float).
std::string FormatSaveJson(const nlohmann::ordered_json& save);

// A float as the platform prints it, e.g. "216.666672", "-1", "3.40282347E+38".
std::string FormatSingle(float value);

// Parses JSON text, keeping the sign of a negative zero ("-0"), which the JSON library
// would read as the integer 0. Throws SaveJsonError on malformed text.
nlohmann::ordered_json ParseSaveJson(std::string_view text);

}  // namespace game
