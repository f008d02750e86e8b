/*
 * Taps push up a target rate that drains steadily to zero, and the emitted rate chases that target
 * each frame.
 */
#include "game/effects/TappoloParticles.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/ParticleSystem.h"

namespace game {

void TappoloParticles::Start() {
    currentEmissionRate = 0;
    ApplyRate();
}

void TappoloParticles::Update() {
    float dt = engine::Time::deltaTime();
    // The target is neither cleared nor drained while particles are off.
    if (!enable) {
        currentEmissionRate = 0;
        ApplyRate();
        return;
    }
    float pace = targetEmissionRate > currentEmissionRate ? emissionSpeed : decaySpeed;
    // With the default speeds, a 0.02 s frame closes 4% of the gap when rising and 10% when
    // falling.
    currentEmissionRate +=
        (targetEmissionRate - currentEmissionRate) * std::clamp(dt * pace, 0.0f, 1.0f);
    ApplyRate();
    if (targetEmissionRate > 0) {
        targetEmissionRate = std::max(0.0f, targetEmissionRate - dt * decaySpeed);
    }
}

void TappoloParticles::Click() {
    targetEmissionRate = std::min(maxEmissionRate, targetEmissionRate + emissionSpeed);
}

void TappoloParticles::ApplyRate() {
    if (bgGlimbos) {
        bgGlimbos->rateOverTime = currentEmissionRate;
    }
}

}  // namespace game
