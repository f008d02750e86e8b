#pragma once

#include "engine/core/Component.h"

namespace game {

// A spinning decoration: always when `a` is set, otherwise only during the disco party at
// the shop's spin speed; `b` adds a fast spin on top.
class rotateglimbos : public engine::Component {
  public:
    float r = 0;
    bool a = false;
    bool b = false;

    void Update() override;
};

}  // namespace game
