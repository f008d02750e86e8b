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
    // The season hat, put away while a costume's hat is worn: one hat at a time.
    engine::Ref<engine::GameObject> seasonHat;

    void Start() override;

    void UpdateCostume(const CostumeItem* costume);
    // Draws `currentCostume`, records it in the store and saves.
    void RenderChanges();
    // Shows the season hat when it is worn and no costume's hat takes its place.
    void FitSeasonHat();

  private:
    engine::Routine FirstDraw();
    bool WearsHat() const;
};

}  // namespace game
