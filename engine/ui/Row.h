#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

// Lays out its active children side by side, left to right, every frame after Update.
class Row : public Component {
  public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    float spacing = 0;
    Padding padding;
    Alignment childAlignment = Alignment::MiddleCenter;
    // Children share the row's width equally instead of keeping their own.
    bool controlChildWidth = false;

    void LateUpdate() override { Layout(); }
    void Layout();
};

}  // namespace engine
