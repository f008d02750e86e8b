#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A panel of two pages, turned with next and back.
class pageHandler : public engine::Component {
  public:
    int page = 0;
    int maxpages = 1;
    std::array<engine::Ref<engine::GameObject>, 2> pageObj;

    void Update() override;
    void next();
    void prev();
};

}  // namespace game
