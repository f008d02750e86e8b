#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/costumes/CostumeItem.h"

namespace game {

class Costume;

// The inventory menu: every listed costume in rows of three, owned ones first, then a
// caption and the ones still locked.
class CustomeInventory : public engine::Singleton<CustomeInventory> {
  public:
    static constexpr int kPerRow = 3;
    static inline const std::string kFestiveCostume = "festive_glimbo";

    std::vector<CostumeItem> costumeItems;
    std::vector<engine::Ref<Costume>> costumes;
    engine::Template costumeTemplate;
    engine::Template notUnlockedTemplate;
    engine::Ref<engine::GameObject> itemRowsTransform;
    engine::Template rowTemplate;
    std::string currentEquippedCostume;
    std::vector<std::string> listedCostumes;

    void Start() override;

    void SetupDisplay();
    void EquipCostume(Costume& costume);
    void UpdateCostume(Costume& costume);
    // The first item of that name, or none.
    const CostumeItem* Item(const std::string& name) const;

  private:
    engine::Routine RestoreWorn();
    void AddEntry(const CostumeItem& item);
    void RenderCostumeDisplay();
    void ClearRows();
    void EvenNames();
    void LayOutRows(const std::vector<Costume*>& entries, engine::Vec2 fillerSize);
};

}  // namespace game
