#pragma once

#include "game/shop/ShoppingItem.h"

namespace game {

// Upgrade: one more XP per tap.
class X2XP : public ShoppingItem {
  protected:
    void SetDefaultValues() override;
    void BuyItem() override;
};

}  // namespace game
