#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Turns a press dragged further than the threshold into a slice; a tap slices nothing.
// Space slices as such a swipe would.
class SwipeDetector : public engine::Component {
  public:
    engine::Vec2 startPosition;
    bool isSwiping = false;
    float swipeThreshold = 50;  // canvas pixels

    void Update() override;

  private:
    void Slice();
};

}  // namespace game
