#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace game {

// The main scene's arcade cabinets.
class GameACs : public engine::Singleton<GameACs> {
  public:
    // A cabinet was bought or upgraded.
    void Enable_AC(const std::string& itemName);
};

}  // namespace game
