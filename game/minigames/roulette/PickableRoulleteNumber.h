#pragma once

#include "engine/core/Component.h"

namespace game {

// One number of the betting board. Tapping it moves the player's chip there, unless a
// chip (the player's or the robot's) already stands on it.
class PickableRoulleteNumber : public engine::Component {
  public:
    int nr = 0;
    bool inUse = false;

    void PlaceBetOnNumber();
    void Setup(int number) { nr = number; }
    int GetNR() const { return nr; }
};

}  // namespace game
