/*
 * Shows one shop entry for the ShoppingItem it is linked to and passes purchases on to it. Link
 * has to come first: without an item, BuyItem and UpdateLabels return at once and the button keeps
 * its colour. The texts change only when UpdateLabels is called, while Update handles the purchase
 * flash and the button colour each frame.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/LowerCase.h"
#include "game/core/VariableReader.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/SceneKit.h"
#include "game/shop/ArcadeCabinet.h"
#include "game/shop/ShoppingItem.h"

namespace game {
namespace {}  // namespace

void ShopItem::Link(ShoppingItem& item) {
    shoppingItem = &item;
    if (buyButton) {
        // The name is built from definitionName, which stays the same even if the definition file
        // gives another itemName.
        buyButton->name = "BuyItem:" + item.definitionName;
    }
}

void ShopItem::BuyItem() {
    if (!shoppingItem) {
        return;
    }
    // The level is noted before Buy so that a purchase can be told by its rise; an attempt that
    // leaves the level alone gives no flash.
    const int level = shoppingItem->itemLevel;
    shoppingItem->Buy();
    if (shoppingItem->itemLevel > level) {
        Flash();
    }
}

void ShopItem::Flash() {
    flashLeft_ = kFlashSeconds;
    if (auto* bounce = gameObject().GetComponent<Bounce2d>()) {
        bounce->Bounce();
    }
}

void ShopItem::SetIcon(const ShopIcon& icon) {
    if (!iconTransform) {
        return;
    }
    using namespace kit;
    // The badge is made first because the symbol is placed in it.
    engine::GameObject& badge = Fill("icon", iconTransform.get());
    Shape(badge, engine::ImageShape::Circle, icon.color).outline =
        engine::Image::Outline{engine::Color::White().WithAlpha(0.85f), 8};
    Text(Fill("symbol", &badge), icon.symbol, 46, engine::Color::White(),
         engine::Alignment::MiddleCenter, true);
}

void ShopItem::UpdateLabels() {
    if (!shoppingItem) {
        return;
    }
    engine::Log::Info(shoppingItem->definitionName + "= item: " + gameObject().name);
    if (shopItemTitle) {
        // The lower-cased itemName is the language key, and Description looks up the same key with
        // " desc" added, so a changed itemName needs both entries.
        shopItemTitle->text = AppLanguage::GetLanguageKeyString(LowerCase(shoppingItem->itemName));
    }
    if (shopItemDesc) {
        shopItemDesc->text = Description();
    }
    if (shopitemLevel) {
        shopitemLevel->text = LevelLine();
    }
    if (shopitemPrice) {
        shopitemPrice->text = AbbrevationUtility::AbbreviateNumber(shoppingItem->itemPrice);
    }
}

std::string ShopItem::LevelLine() const {
    const int level = shoppingItem->itemLevel;
    // Level 1 is where an item starts before any purchase, so the first number shown is 2.
    if (level <= 1) {
        return AppLanguage::GetLanguageKeyString("not bought");
    }
    return level >= ShoppingItem::kMaxLevel
               ? AppLanguage::GetLanguageKeyString("level max") + ":"
               : AppLanguage::GetLanguageKeyString("level") + ":" + std::to_string(level);
}

// What the item does and, for a cabinet, how long it cools down after a visit (once
// bought, for one not bought yet).
std::string ShopItem::Description() const {
    std::string text =
        AppLanguage::GetLanguageKeyString(LowerCase(shoppingItem->itemName) + " desc");
    if (dynamic_cast<const ArcadeCabinet*>(shoppingItem)) {
        // An unbought cabinet is at level 1, so max shows the time for level 2: 650 / 2 is 325
        // seconds, written 5:25. Adding 0.5 before the cast rounds to the nearest second, so level
        // 3's 216.67 becomes 217, or 3:37.
        const int seconds = static_cast<int>(
            ArcadeCabinet::CoolDownAt(std::max(shoppingItem->itemLevel, 2)) + 0.5f);
        // Pads the seconds to two digits: 65 seconds read 1:05, not 1:5.
        const std::string padded = seconds % 60 < 10 ? "0" : "";
        text += "\n" + AppLanguage::GetLanguageKeyString("cool-down") + " " +
                std::to_string(seconds / 60) + ":" + padded + std::to_string(seconds % 60);
    }
    return text;
}

// The buy button turns green when the player can afford it.
void ShopItem::Update() {
    if (purchaseFlash) {
        // Counts down to 0 and no further, so the alpha falls from 0.7 to 0 over half a second and
        // never turns negative; 0.25 seconds left gives 0.35.
        flashLeft_ = std::max(flashLeft_ - engine::Time::deltaTime(), 0.0f);
        purchaseFlash->color.a = 0.7f * flashLeft_ / kFlashSeconds;
    }
    const VariableReader* store = VariableReader::Instance();
    engine::Image* face = buyButton ? buyButton->GetComponent<engine::Image>() : nullptr;
    if (!face || !shoppingItem || !store) {
        return;
    }
    // An item at the top level keeps the grey button however large the balance; a balance equal to
    // the price is enough for green.
    bool affordable = store->glimboReader >= shoppingItem->itemPrice &&
                      shoppingItem->itemLevel < ShoppingItem::kMaxLevel;
    face->color = affordable ? kit::palette::kLime : engine::Color::Rgb(0x7a6a99);
}

}  // namespace game
