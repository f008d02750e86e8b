#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// Writes the season-2 balance into its label every frame.
class checkAmount : public engine::Component {
  public:
    engine::Ref<engine::Label> label;

    void Update() override;
};

}  // namespace game
