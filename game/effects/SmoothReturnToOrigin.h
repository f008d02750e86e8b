#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// Drifts back to the middle of the screen when the player lets go of it.
class SmoothReturnToOrigin : public engine::Component, public engine::PointerHandler {
  public:
    float returnSpeed = 1;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

  private:
    engine::Routine ReturnHome();

    std::uint64_t returning_ = 0;
};

}  // namespace game
