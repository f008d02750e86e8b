#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A disco light: it takes a new colour every half second and shines only while the disco
// party is on.
class discomode : public engine::Component {
  public:
    static constexpr float kColourSeconds = 0.5f;

    engine::Ref<engine::Image> sprite;

    void Start() override;
    void Update() override;

  private:
    engine::Routine NewColours();
};

}  // namespace game
