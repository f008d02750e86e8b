#pragma once

#include "game/shop/ShoppingItem.h"

namespace game {

// Upgrade: one more glimbo per tap.
class X2Glimbos : public ShoppingItem {
  protected:
    void SetDefaultValues() override;
    void BuyItem() override;
};

}  // namespace game
