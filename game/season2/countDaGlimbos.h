#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// The season-2 balance in words: "1250 glimbos".
class countDaGlimbos : public engine::Component {
  public:
    engine::Ref<engine::Label> glimbos;

    void Update() override;
};

}  // namespace game
