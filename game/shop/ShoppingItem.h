#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"

namespace game {

// How an item's shop icon is drawn: a coloured badge with a short symbol.
struct ShopIcon {
    engine::Color color = engine::Color::White();
    std::string symbol;
};

// Something the player can buy, levels 1 (not bought) to 10. Items live for the whole
// run; the save file keys them by their definition name.
class ShoppingItem {
  public:
    static constexpr int kMaxLevel = 10;

    virtual ~ShoppingItem() = default;

    std::string definitionName;
    ShopIcon icon;
    std::string itemName;
    std::int32_t itemPrice = 0;
    std::int32_t itemLevel = 1;
    float acTime = -1;
    float acTimer = -1;
    bool unlocked = false;
    bool alreadySpawned = false;
    std::int32_t defaultPrice = 0;

    // The purchase attempt of the shop's buy button.
    void Buy();
    void SV_SetDefaultValues();

  protected:
    // The effect of one purchase; sees the new level and raises the price.
    virtual void BuyItem() {}
    virtual void SetDefaultValues() {}
    // Price steps: `small` before level 6, `big` from there on.
    void RaisePrice(std::int32_t small, std::int32_t big);
    void CheckAchievementAtTop(const std::string& achievement) const;
};

}  // namespace game
