#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

// Mirrors another label's text into its own every frame.
class getText : public engine::Component {
  public:
    engine::Ref<engine::Label> set;
    bool tmpro = false;
    engine::Ref<engine::Label> joe;

    void Update() override;
};

}  // namespace game
