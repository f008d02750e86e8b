#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/RunState.h"

namespace engine {
class Label;
}

namespace game {

// Shows the season-2 prestige ("pr:3") and saves when it changes.
class prestigeReader : public engine::Component {
  public:
    static inline std::int32_t& prestige = state::run.season2.prestige;
    std::int32_t prev = 0;
    std::vector<engine::Ref<engine::Label>> text;

    void Start() override;
    void Update() override;
};

}  // namespace game
