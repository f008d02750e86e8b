#pragma once

#include "engine/core/Component.h"

namespace game {

// The way between the season-2 main scene and its side scenes.
class opentreasuremap : public engine::Component {
  public:
    // Back to the season-2 main scene, at once.
    void backtogame();
};

}  // namespace game
