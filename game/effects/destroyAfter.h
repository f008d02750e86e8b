#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Removes its object `seconds` after it starts.
class destroyAfter : public engine::Component {
  public:
    float seconds = 1;

    void Start() override;

  private:
    engine::Routine Expire();
};

}  // namespace game
