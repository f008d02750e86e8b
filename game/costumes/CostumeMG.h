#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

struct CostumeItem;

// Dresses the big Glimbo in the costume worn.
class CostumeMG : public engine::Singleton<CostumeMG> {
  public:
    const CostumeItem* currentCostume = nullptr;
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> glasses;

    void Start() override;

    void UpdateCostume(const CostumeItem* costume);
    // Draws `currentCostume`, records it in the store and saves.
    void RenderChanges();

  private:
    engine::Routine FirstDraw();
};

}  // namespace game
