#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows its objects once the season-2 Christmas gift has been opened.
class xmasCheck : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    void Update() override;
};

}  // namespace game
