/*
 * Declares the shop singleton, whose item lists are dealt into the matching row lists in order, so
 * the order of both vectors decides where an entry appears.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

class ShoppingItem;

// The shop menu: the gameplay and power-up sections, three entries a row.
class ShopSES3 : public engine::Singleton<ShopSES3> {
  public:
    static constexpr int kPerRow = 3;

    std::vector<engine::Ref<engine::GameObject>> gameplayRows;
    std::vector<engine::Ref<engine::GameObject>> powerupRows;
    engine::Template shopItem;
    // Raw pointers that the shop never deletes; none may be null, since filling a section
    // dereferences them.
    std::vector<ShoppingItem*> gameplayRowItems;
    std::vector<ShoppingItem*> powerupRowItems;

    void Start() override;
    void UpdateRowLabels();

  private:
    engine::Routine FillSoon();
    void FillSection(const std::vector<ShoppingItem*>& items,
                     const std::vector<engine::Ref<engine::GameObject>>& rows);
    void RefreshRows(const std::vector<engine::Ref<engine::GameObject>>& rows);
};

}  // namespace game
