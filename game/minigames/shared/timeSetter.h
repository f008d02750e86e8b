#pragma once

#include "engine/core/Component.h"

namespace game {

// Puts the game back to normal speed when its scene starts: a "2x" chosen in another
// scene would otherwise carry over.
class timeSetter : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
