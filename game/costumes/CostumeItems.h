#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/costumes/CostumeItem.h"

namespace game {

// The picture drawn under a name, or an empty template when there is none by that name.
using PictureLookup = std::function<engine::Template(const std::string& picture)>;

// A costumes file: {"listed": [names in the inventory's order], "costumes": [{"costumeName":
// ..., "hat": picture, "glasses": picture, "hatPos": [x, y], "hatRotation": degrees,
// "hatScale": [x, y], and the same for the glasses}]}.
struct CostumeItems {
    std::vector<CostumeItem> items;
    std::vector<std::string> listed;
};

// Throws std::runtime_error naming the file and the fault when it cannot be read.
CostumeItems LoadCostumeItems(const std::filesystem::path& file, const PictureLookup& pictures);

}  // namespace game
