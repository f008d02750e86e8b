#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

class Bounce2d;

// A tapping duel against the robot: every tap pushes a shared balance one way, the robot
// pushes it back, and a lead of 100 taps blows the glimbo up.
class GlimboSpinnerGameMG : public engine::Component {
  public:
    static constexpr float kLead = 100;
    static constexpr float kPressedFor = 0.2f;
    static constexpr float kRaisedButtonY = 20;

    float direction = 0;
    float playerForce = 0;
    float robotForce = 0;
    engine::Ref<engine::GameObject> glimbo;
    float normalizedDirection = 0;
    engine::Ref<engine::GameObject> tapBtn;
    bool tapped = false;
    bool endGame = false;
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::Slider> slider;
    bool victory = false;
    engine::Ref<Bounce2d> robot;
    engine::Ref<engine::GameObject> endScreen;
    engine::Ref<engine::Label> winLooseText;
    engine::Ref<engine::Label> winAmountText;
    // What the win paid; 0 until then and after a loss.
    engine::BigInteger wonAmount = 0;

    void Start() override;
    void Update() override;

    void PlayerTap();
    void Calculate();
    void ExplodeGlimbo();

    // The robot's pause before its next tap at `level`; draws three times.
    static float RobotPause(float level);

  private:
    engine::Routine Tap();
    engine::Routine Robot();
    engine::Routine HandleGameEnding();
    void Win();
    void Lose();
};

}  // namespace game
