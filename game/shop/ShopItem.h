#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

class ShoppingItem;
struct ShopIcon;

// One entry of the shop: icon, title, what it does, level, price and the buy button.
class ShopItem : public engine::Component {
  public:
    static constexpr float kFlashSeconds = 0.5f;

    ShoppingItem* shoppingItem = nullptr;
    engine::Ref<engine::GameObject> iconTransform;
    engine::Ref<engine::Label> shopItemTitle;
    engine::Ref<engine::Label> shopItemDesc;
    engine::Ref<engine::Label> shopitemPrice;
    engine::Ref<engine::Label> shopitemLevel;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::Image> purchaseFlash;  // lights up over the entry at each purchase

    void Update() override;

    // The entry's buy button.
    void BuyItem();
    void SetIcon(const ShopIcon& icon);
    void UpdateLabels();
    // Shows `item` from now on; its buy button takes the item's name.
    void Link(ShoppingItem& item);

  private:
    std::string Description() const;
    std::string LevelLine() const;
    void Flash();

    float flashLeft_ = 0;
};

}  // namespace game
