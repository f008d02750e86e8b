#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// Shows the abbreviated balance in a mini-game's label when the scene starts.
class GlimboLabelSetter : public engine::Component {
  public:
    engine::Ref<engine::Label> glimboLabel;

    void Start() override;
};

}  // namespace game
