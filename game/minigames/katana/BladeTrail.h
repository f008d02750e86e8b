#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace game {

// The streak the blade leaves behind the pointer while it is pressed: thick and bright at
// the tip, thinning and fading along the path within a moment.
class BladeTrail : public engine::Graphic {
  public:
    float lifetime = 0.25f;  // seconds a point of the path stays
    float width = 44;        // at the tip, canvas pixels

    BladeTrail();

    void Update() override;
    void Draw(engine::Painter& painter) override;

    std::size_t pointCount() const { return points_.size(); }

  private:
    struct Point {
        engine::Vec2 at;  // canvas position
        float age = 0;
    };

    void Follow(engine::Vec2 pointer);

    std::deque<Point> points_;
};

}  // namespace game
