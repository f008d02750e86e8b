#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// "3", "2", "1" at the start of a scene, then the game itself is switched on.
class CountDown : public engine::Component {
  public:
    engine::Ref<engine::Label> countdownText;  // shaken through its Bounce2d
    engine::Ref<engine::GameObject> onFinish;
    bool skip = false;

    void Start() override;

  private:
    engine::Routine Count();
    void Show(const std::string& number, float magnitude);
    void Finish();
};

}  // namespace game
