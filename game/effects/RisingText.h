#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Graphic;
}

namespace game {

// An object that floats up from where it was placed, fading with all it draws, and then
// goes: a tap's "+N".
class RisingText : public engine::Component {
  public:
    float rise = 170;  // canvas units over its life
    float seconds = 0.9f;

    void Start() override;
    void Update() override;

  private:
    float age_ = 0;
    float startY_ = 0;
    std::vector<std::pair<engine::Graphic*, float>> faded_;  // with their starting opacity
};

}  // namespace game
