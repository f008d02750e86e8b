#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class monkeFactory;

// The factory's glimbo: it grows in while it waits, and falling past the belt is a miss.
class glimboBehaviour : public engine::Component {
  public:
    engine::Ref<monkeFactory> factory;

    void Update() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;
};

}  // namespace game
