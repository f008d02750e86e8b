#pragma once

#include "engine/core/FirstLive.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// The season-2 big glimbo's squash on a tap.
class animatedGlimbo : public engine::FirstLive<animatedGlimbo> {
  public:
    engine::Ref<engine::Animator> thisAnimator;

    static animatedGlimbo* instance() { return Instance(); }
    void PlayAnimation();
};

}  // namespace game
