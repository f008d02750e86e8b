#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// The developer panel, built only when the setting asks for it: the prestige, and free
// glimbos.
class dev : public engine::Component {
  public:
    engine::Ref<engine::Label> prestigeText;

    static constexpr int kGift = 10'000;

    void Update() override;
    void addsomemore();
};

}  // namespace game
