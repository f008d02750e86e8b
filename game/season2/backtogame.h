#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Back to season 3 behind a covering screen; a second press during the wait does nothing.
class backtogame : public engine::Component {
  public:
    bool once = false;
    engine::Ref<engine::GameObject> ending;

    static constexpr double kCoverSeconds = 3.2;

    void open();

  private:
    engine::Routine GoBack();
};

}  // namespace game
