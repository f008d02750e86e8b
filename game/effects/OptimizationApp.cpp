#include "game/effects/OptimizationApp.h"

#include "engine/core/Time.h"

namespace game {

// The window paces frames to the target itself; there is no separate vsync switch.
void OptimizationApp::Awake() {
    engine::Time::SetTargetFrameRate(60);
}

}  // namespace game
