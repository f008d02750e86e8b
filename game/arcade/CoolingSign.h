#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ShoppingItem;

// Stands where a bought cabinet stood while it cools down, with the time until it is back,
// so a cabinet does not vanish without a hint.
class CoolingSign : public engine::Component {
  public:
    ShoppingItem* item = nullptr;
    engine::Ref<engine::GameObject> sign;
    engine::Ref<engine::Label> timeText;

    void LateUpdate() override;

    // Whole seconds left, rounded up, as "m:ss".
    static std::string TimeLeft(float seconds);
};

}  // namespace game
