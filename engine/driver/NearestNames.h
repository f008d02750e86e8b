#pragma once

#include <string>
#include <vector>

namespace engine {

// For a message about a name that does not exist: the three known names nearest to it,
// as " (nearest: "A", "B", "C")"; empty when there are none. Case does not count, and a
// name that holds the wanted one ("shop" in "OpenMenu:shop") is taken as near.
std::string NearestNames(const std::string& wanted, std::vector<std::string> known);

}  // namespace engine
