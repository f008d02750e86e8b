#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class CustomeInventory;
struct CostumeItem;

// One entry of the inventory: a preview of the costume on a small Glimbo, and its name.
class Costume : public engine::Component {
  public:
    engine::Ref<engine::GameObject> equippedUI;
    engine::Ref<engine::GameObject> lockedUI;
    engine::Ref<engine::GameObject> tapToWear;  // shown on an owned costume not worn
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> glasses;
    const CostumeItem* costumeItem = nullptr;
    engine::Ref<engine::Label> customeName;
    bool unlocked = false;
    engine::Ref<CustomeInventory> cs;

    // Bound to the entry's button: puts the costume on, or takes it off when worn.
    void ToggleEquipItem();
    void RenderCostume();
    void ShowEquipped(bool worn);
};

}  // namespace game
