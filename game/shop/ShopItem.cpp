#include "game/shop/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/LowerCase.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/SceneKit.h"
#include "game/shop/ShoppingItem.h"

namespace game {
namespace {}  // namespace

void ShopItem::Link(ShoppingItem& item) {
    shoppingItem = &item;
    if (buyButton) {
        buyButton->name = "BuyItem:" + item.definitionName;
    }
}

void ShopItem::BuyItem() {
    if (shoppingItem) {
        shoppingItem->Buy();
    }
}

void ShopItem::SetIcon(const ShopIcon& icon) {
    if (!iconTransform) {
        return;
    }
    using namespace kit;
    engine::GameObject& badge = Fill("icon", iconTransform.get());
    Shape(badge, engine::ImageShape::Circle, icon.color).outline =
        engine::Image::Outline{engine::Color::White().WithAlpha(0.85f), 8};
    Text(Fill("symbol", &badge), icon.symbol, 64, engine::Color::White(),
         engine::Alignment::MiddleCenter, true);
}

void ShopItem::UpdateLabels() {
    if (!shoppingItem) {
        return;
    }
    engine::Log::Info(shoppingItem->definitionName + "= item: " + gameObject().name);
    if (shopItemTitle) {
        shopItemTitle->text = AppLanguage::GetLanguageKeyString(LowerCase(shoppingItem->itemName));
    }
    if (shopitemLevel) {
        bool top = shoppingItem->itemLevel >= ShoppingItem::kMaxLevel;
        shopitemLevel->text = top ? AppLanguage::GetLanguageKeyString("level max") + ":"
                                  : AppLanguage::GetLanguageKeyString("level") + ":" +
                                        std::to_string(shoppingItem->itemLevel);
    }
    if (shopitemPrice) {
        shopitemPrice->text = AbbrevationUtility::AbbreviateNumber(shoppingItem->itemPrice);
    }
}

// The buy button turns green when the player can afford it.
void ShopItem::Update() {
    const VariableReader* store = VariableReader::Instance();
    engine::Image* face = buyButton ? buyButton->GetComponent<engine::Image>() : nullptr;
    if (!face || !shoppingItem || !store) {
        return;
    }
    bool affordable = store->glimboReader >= shoppingItem->itemPrice &&
                      shoppingItem->itemLevel < ShoppingItem::kMaxLevel;
    face->color = affordable ? kit::palette::kLime : engine::Color::Rgb(0x7a6a99);
}

}  // namespace game
