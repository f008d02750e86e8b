#pragma once

#include "game/shop/ShoppingItem.h"

namespace game {

// Upgrade: the Glimbo taps itself every 1 / level seconds.
class AutoTapper : public ShoppingItem {
  protected:
    void SetDefaultValues() override;
    void BuyItem() override;
};

}  // namespace game
