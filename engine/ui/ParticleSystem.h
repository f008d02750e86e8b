#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Round particles born at the rectangle's centre area, flying out and fading. Emission is
// a rate per second, so the game can swell and calm it smoothly.
class ParticleSystem : public Graphic {
  public:
    ParticleSystem();

    float rateOverTime = 0;       // particles per second
    float lifetime = 1.6f;        // seconds
    Vec2 speed{180, 420};         // canvas pixels per second, drawn from this range
    float directionDegrees = 90;  // straight up
    float spreadDegrees = 360;    // around the direction
    Vec2 gravity{0, -260};        // pixels per second squared
    Vec2 size{18, 42};            // start diameter range
    float endScale = 0.3f;        // the diameter at the end of a life, of the start's
    Color endColor = Color::White().WithAlpha(0);
    std::size_t maxParticles = 400;
    // How often the particles move; 0 is every frame. A calm background effect that moves
    // less often leaves frames unchanged between its steps, so they need not be drawn again.
    float stepsPerSecond = 0;

    void Update() override;
    void Draw(Painter& painter) override;

    std::size_t particleCount() const { return particles_.size(); }
    // Bursts `count` particles at once.
    void Emit(int count);

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float diameter = 0;
    };

    std::vector<Particle> particles_;
    float owed_ = 0;     // fraction of a particle carried to the next frame
    float pending_ = 0;  // time not yet simulated, with a step rate
};

}  // namespace engine
