#pragma once

#include "engine/core/Component.h"

namespace game {

// A panel's own close: gone for good, or only put away.
class DestroyPanel : public engine::Component {
  public:
    void DestroyMe();
    void DisableMe();
};

}  // namespace game
