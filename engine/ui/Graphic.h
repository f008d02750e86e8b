#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Painter;

// Anything drawn on the canvas. `raycastTarget` makes it catch the pointer.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void Draw(Painter& painter) = 0;
};

}  // namespace engine
