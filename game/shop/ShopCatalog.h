#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shop/ShoppingItem.h"

namespace game {

// The shop's item definitions, read once from assets/shop/ and kept for the whole run.
class ShopCatalog {
  public:
    // In the save file's order.
    static const std::vector<ShoppingItem*>& Items();
    static ShoppingItem* Find(const std::string& definitionName);
    // Reads the definitions again (a new run in the same process, as in tests).
    static void Reload();
};

}  // namespace game
