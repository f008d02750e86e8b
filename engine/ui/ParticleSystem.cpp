/*
 * Emits, moves and draws short-lived particles, each a tinted, scaled copy of one shared disc
 * texture. Update gathers frame time, advances and expires the particles in steps, then hands the
 * number now due to Emit, which adds them at random places in the component's rect. Draw changes
 * no particle: it works out colour and size from age alone.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/GeneratedTexture.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr int kDotPixels = 32;

// Every particle is this white disc, tinted and scaled: a quad each costs a software
// renderer a small part of what a many-sided circle with its soft rim does.
GeneratedTexture& Dot() {
    static const auto dot =
        GeneratedTexture::FromFunction(kDotPixels, kDotPixels, [](PixelBuffer& pixels) {
            const float radius = kDotPixels * 0.5f;
            for (int y = 0; y < kDotPixels; ++y) {
                for (int x = 0; x < kDotPixels; ++x) {
                    float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                    // Full up to 14.5 pixels from the centre and nothing from 15.5, so the soft
                    // edge fades out inside the 32-pixel square; at 15 the coverage is 0.5.
                    float coverage = std::clamp(radius - 0.5f - distance, 0.0f, 1.0f);
                    pixels.Set(x, y, Color::White().WithAlpha(coverage));
                }
            }
        });
    return *dot;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    raycastTarget = false;
}

void ParticleSystem::Emit(int count) {
    Vec2 area = rect().size() * 0.5f;
    RandomStream& random = Random::Effects();
    // At maxParticles the rest of the count is dropped, not postponed: Update has already taken it
    // off owed_.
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
    // With stepsPerSecond at 20, frames pass without change until 0.05 seconds have gathered; zero
    // or less steps on every call.
    if (stepsPerSecond > 0 && pending_ * stepsPerSecond < 1) {
        return;
    }
    const float dt = std::exchange(pending_, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = particle.velocity + gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    // Erasing before emitting frees places under maxParticles for this step's newcomers, which
    // first move in the next step.
    std::erase_if(particles_,
                  [this](const Particle& particle) { return particle.age >= lifetime; });
    // The fraction carries over: a rate of 50 over 0.03 seconds owes 1.5, so one is emitted and
    // 0.5 stays.
    owed_ += std::max(0.0f, rateOverTime) * dt;
    int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty()) {
        return;
    }
    const TextureCache::Texture dot = TextureCache::Get().Generated(painter.renderer(), Dot());
    for (const Particle& particle : particles_) {
        float t = std::clamp(particle.age / lifetime, 0.0f, 1.0f);
        Color shade{Lerp(color.r, endColor.r, t), Lerp(color.g, endColor.g, t),
                    Lerp(color.b, endColor.b, t), Lerp(color.a, endColor.a, t)};
        float radius = particle.diameter * 0.5f * Lerp(1.0f, endScale, t);
        painter.DrawTexture(dot, particle.position - Vec2{radius, radius}, {radius * 2, radius * 2},
                            shade);
    }
}

}  // namespace engine
