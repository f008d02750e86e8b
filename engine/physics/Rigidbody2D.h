#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

// Puts its object into the physics simulation while it is live. Dynamic bodies fall and
// are pushed; kinematic ones move only by their velocity or by game code; static ones stay.
// Its settings survive the object being switched off and on.
class Rigidbody2D final : public Component {
  public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The simulation hands over the object's body, or takes it back with null.
    void Bind(b2Body* body);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplySettings();

    b2Body* body_ = nullptr;
    BodyType type_;
    float gravityScale_ = 1;
    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0;
};

}  // namespace engine
