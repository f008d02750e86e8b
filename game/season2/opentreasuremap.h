#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The treasure map: to the village behind a covering screen, and straight back.
class opentreasuremap : public engine::Component {
  public:
    bool once = false;
    engine::Ref<engine::GameObject> ending;

    static constexpr double kCoverSeconds = 2.4;

    void open();
    void backtogame();

  private:
    engine::Routine ToVillage();
};

}  // namespace game
