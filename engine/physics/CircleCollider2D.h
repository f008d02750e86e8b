#pragma once

#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine {

// A disc that fits the object's rectangle unless given a radius (canvas pixels).
class CircleCollider2D final : public Collider2D {
  public:
    float radius() const;
    void SetRadius(float radius);

    void AttachTo(b2Body& body, b2FixtureDef& def) const override;

  private:
    std::optional<float> radius_;
};

}  // namespace engine
