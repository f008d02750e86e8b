#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ShoppingItem;
struct ShopIcon;

// One entry of the shop: icon, title, level, price and the buy button.
class ShopItem : public engine::Component {
  public:
    ShoppingItem* shoppingItem = nullptr;
    engine::Ref<engine::GameObject> iconTransform;
    engine::Ref<engine::Label> shopItemTitle;
    engine::Ref<engine::Label> shopitemPrice;
    engine::Ref<engine::Label> shopitemLevel;
    engine::Ref<engine::GameObject> buyButton;

    void Update() override;

    // The entry's buy button.
    void BuyItem();
    void SetIcon(const ShopIcon& icon);
    void UpdateLabels();
    // Shows `item` from now on; its buy button takes the item's name.
    void Link(ShoppingItem& item);
};

}  // namespace game
