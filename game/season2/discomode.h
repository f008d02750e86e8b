#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A disco light: a new random colour every half second.
class discomode : public engine::Component {
  public:
    engine::Ref<engine::Image> sprite;

    static constexpr float kSeconds = 0.5f;

    void Update() override;

  private:
    float timer_ = 0;
};

}  // namespace game
