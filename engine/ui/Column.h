#pragma once

#include "engine/core/Component.h"

namespace engine {

// Stacks its active children top to bottom, centred across, every frame after Update.
class Column : public Component {
  public:
    float spacing = 0;

    void LateUpdate() override { Layout(); }
    void Layout();
};

}  // namespace engine
