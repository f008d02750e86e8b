#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Sends the player on to the first game scene once the run's keepers are up.
class BootLoader : public engine::Component {
  public:
    std::string firstScene = "SES3";

    void Start() override;
};

}  // namespace game
