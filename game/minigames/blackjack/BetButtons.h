#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// A bet panel that slides to its place a moment after the scene starts, and a button that
// shows or hides a set of objects.
class BetButtons : public engine::Component {
  public:
    engine::Ref<engine::GameObject> betButtons;
    engine::Vec2 set;
    float delay = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;
    bool enable = false;

    void Start() override;
    void ClickedBtn();

  private:
    engine::Routine SlideIn();
};

}  // namespace game
