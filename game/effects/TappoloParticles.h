#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/RunState.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Background glimbos that swell while the player taps and calm down when they stop.
class TappoloParticles : public engine::Component {
  public:
    // Particles on or off: the graphics setting.
    static inline bool& enable = state::run.season3.enable;

    engine::Ref<engine::ParticleSystem> bgGlimbos;
    float emissionSpeed = 2;
    float decaySpeed = 5;
    float maxEmissionRate = 40;
    float targetEmissionRate = 0;
    float currentEmissionRate = 0;

    void Start() override;
    void Update() override;
    // One tap's worth of particles.
    void Click();

  private:
    void ApplyRate();
};

}  // namespace game
