#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Dims its sprite to black while the disco party is on, white otherwise.
class checkDiscoMode : public engine::Component {
  public:
    engine::Ref<engine::Image> sprite;

    void Update() override;
};

}  // namespace game
