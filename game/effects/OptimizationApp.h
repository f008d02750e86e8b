#pragma once

#include "engine/core/Component.h"

namespace game {

// Runs the game at 60 frames a second.
class OptimizationApp : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
