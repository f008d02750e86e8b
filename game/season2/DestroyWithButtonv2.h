#pragma once

#include "engine/core/Component.h"

namespace game {

// Closes a panel for good with a click.
class DestroyWithButtonv2 : public engine::Component {
  public:
    void Close();
};

}  // namespace game
