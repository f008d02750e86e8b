#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Closes a season-2 reward screen, paying its reward the first time.
class DestroyWithButton : public engine::Component {
  public:
    bool isAReward = true;
    std::int32_t reward = 0;
    bool done = false;

    void Close();
};

}  // namespace game
