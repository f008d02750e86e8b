#include "game/scenes/art/Snowfall.h"

#include "engine/ui/Overlay.h"
#include "engine/ui/ParticleSystem.h"
#include "game/scenes/SceneKit.h"

namespace game::kit {

engine::GameObject& Snowfall(engine::GameObject* parent) {
    engine::GameObject& snow = Node("snow", parent, {0.5f, 1}, {0, 40}, {1080, 40});
    snow.AddComponent<engine::Overlay>();
    auto& flakes = snow.AddComponent<engine::ParticleSystem>();
    // Fewer, larger flakes that keep their size and an even pace down the whole screen: each
    // flake costs a software renderer about the same, whatever its size, every time it moves.
    flakes.rateOverTime = 10;
    flakes.lifetime = 12;
    flakes.speed = {90, 170};
    flakes.directionDegrees = -90;
    flakes.spreadDegrees = 50;
    flakes.gravity = {0, -10};
    flakes.size = {16, 34};
    flakes.endScale = 0.75f;
    flakes.color = engine::Color::White().WithAlpha(0.9f);
    flakes.endColor = engine::Color::White().WithAlpha(0.5f);
    flakes.stepsPerSecond = 15;  // slow flakes; an idle snowy screen is drawn a quarter as often
    snow.SetActive(false);
    return snow;
}

}  // namespace game::kit
