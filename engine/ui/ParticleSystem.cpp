#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Painter.h"

namespace engine {

ParticleSystem::ParticleSystem() {
    raycastTarget = false;
}

void ParticleSystem::Emit(int count) {
    Vec2 area = rect().size() * 0.5f;
    RandomStream& random = Random::Effects();
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
        float angle = (directionDegrees + random.Range(-spreadDegrees / 2, spreadDegrees / 2)) *
                      std::numbers::pi_v<float> / 180;
        float pace = random.Range(speed.x, speed.y);
        Vec2 start{random.Range(-area.x, area.x), random.Range(-area.y, area.y)};
        particles_.push_back({start,
                              {std::cos(angle) * pace, std::sin(angle) * pace},
                              0,
                              random.Range(size.x, size.y)});
    }
}

void ParticleSystem::Update() {
    pending_ += Time::deltaTime();
    if (stepsPerSecond > 0 && pending_ * stepsPerSecond < 1) {
        return;
    }
    const float dt = std::exchange(pending_, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = particle.velocity + gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    std::erase_if(particles_,
                  [this](const Particle& particle) { return particle.age >= lifetime; });
    owed_ += std::max(0.0f, rateOverTime) * dt;
    int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Draw(Painter& painter) {
    for (const Particle& particle : particles_) {
        float t = std::clamp(particle.age / lifetime, 0.0f, 1.0f);
        Color shade{Lerp(color.r, endColor.r, t), Lerp(color.g, endColor.g, t),
                    Lerp(color.b, endColor.b, t), Lerp(color.a, endColor.a, t)};
        painter.FillCircle(particle.position, particle.diameter * 0.5f * (1 - t * 0.7f),
                           Fill::Solid(shade));
    }
}

}  // namespace engine
