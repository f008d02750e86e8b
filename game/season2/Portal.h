#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object steadily about the screen axis.
class Portal : public engine::Component {
  public:
    float speed = 40;  // degrees a second

    void Update() override;
};

}  // namespace game
