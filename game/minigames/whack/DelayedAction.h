#pragma once

namespace game {

// A hole to free once `delay` seconds have passed.
struct DelayedAction {
    int index = 0;
    float delay = 0;
};

}  // namespace game
