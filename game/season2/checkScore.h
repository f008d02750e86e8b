#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/RunState.h"

namespace engine {
class Label;
}

namespace game {

// Marks the balance's four goals: the first time in a run the balance reaches one, the
// goal's label makes way for `xgam` at its target, and the third goal clears the clouds.
class checkScore : public engine::Component {
  public:
    static inline std::array<bool, 4>& scored = state::run.season2Statics.scored;

    std::array<std::int32_t, 4> thresholds{};
    engine::Template xgam;
    std::array<engine::Ref<engine::GameObject>, 4> targets;
    std::array<engine::Ref<engine::Label>, 4> labels;
    engine::Ref<engine::GameObject> clouds;

    // Goals reached earlier in the run show as reached again on a new visit.
    void Start() override;
    void Update() override;

  private:
    void Reach(std::size_t goal);
};

}  // namespace game
