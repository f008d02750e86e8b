/*
 * Draws one inventory entry and passes its button press on. The inventory fills in the item, the
 * unlocked flag and the back reference first, then calls RenderCostume, which draws the preview
 * and leaves the entry marked as not worn; ShowEquipped changes that mark later. A press goes to
 * CustomeInventory, which decides between wearing and taking off.
 */
#include "game/costumes/Costume.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/costumes/CostumeItem.h"
#include "game/costumes/CostumePicture.h"
#include "game/costumes/CustomeInventory.h"
#include "game/lang/AppLanguage.h"

namespace game {
namespace {

void Place(engine::GameObject& image, engine::Vec2 position, float rotation, engine::Vec2 scale) {
    engine::RectTransform& rect = image.rect();
    rect.anchoredPosition = position;
    rect.rotation = rotation;
    rect.localScale = scale;
}

}  // namespace

void Costume::ToggleEquipItem() {
    if (!unlocked) {
        return;
    }
    if (CustomeInventory* inventory = Required(cs, "cs")) {
        inventory->EquipCostume(*this);
    }
}

void Costume::RenderCostume() {
    if (!costumeItem) {
        return;
    }
    const CostumeItem& item = *costumeItem;
    gameObject().name = "Costume:" + item.costumeName;  // the entry's button goes by its costume
    if (engine::GameObject* image = Required(hat, "hat")) {
        ShowCostumePicture(*image, item.hat);
        Place(*image, item.hatPos, item.hatRotation, item.hatScale);
    }
    if (engine::GameObject* image = Required(glasses, "glasses")) {
        ShowCostumePicture(*image, item.glasses);
        Place(*image, item.glassesPos, item.glassesRotation, item.glassesScale);
    }
    if (engine::Label* label = Required(customeName, "customeName")) {
        // Only this copy loses its underscores, since the item's own name is what the store and
        // the lookups compare: "festive_glimbo" becomes the language key "festive glimbo".
        std::string name = item.costumeName;
        std::replace(name.begin(), name.end(), '_', ' ');
        label->text = AppLanguage::GetLanguageKeyString(name);
    }
    if (lockedUI) {
        lockedUI->SetActive(!unlocked);
    }
    // The inventory marks the worn entry itself, once the rows are laid out.
    ShowEquipped(false);
}

void Costume::ShowEquipped(bool worn) {
    if (engine::GameObject* marker = Required(equippedUI, "equippedUI")) {
        marker->SetActive(worn);
    }
    // A locked entry gets no hint, worn or not.
    if (tapToWear) {
        tapToWear->SetActive(unlocked && !worn);
    }
}

}  // namespace game
