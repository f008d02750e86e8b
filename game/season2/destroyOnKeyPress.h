#pragma once

#include "engine/core/Component.h"

namespace game {

// Goes when the S key is pressed: a keyboard's quick way past it.
class destroyOnKeyPress : public engine::Component {
  public:
    void Update() override;
};

}  // namespace game
