#pragma once

#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle, as big as the object's rectangle unless given a size (canvas pixels).
class BoxCollider2D final : public Collider2D {
  public:
    Vec2 size() const;
    void SetSize(Vec2 size);

    void AttachTo(b2Body& body, b2FixtureDef& def) const override;

  private:
    std::optional<Vec2> size_;
};

}  // namespace engine
