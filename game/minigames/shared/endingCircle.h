#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A circle that shrinks away when a scene opens or closes. Run in reverse it shrinks
// through nothing, grows mirrored up to 75 times its size and then removes `setReverseObj`.
class endingCircle : public engine::Component {
  public:
    static constexpr float kNormalEnd = -0.001f;
    static constexpr float kReverseEnd = -75;

    float x = 1;
    float y = 1;
    float speed = 1;  // scale lost per second
    bool reverse = false;
    engine::Ref<engine::GameObject> setReverseObj;

    void Start() override;
    void Update() override;
};

}  // namespace game
