#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
struct b2FixtureDef;

namespace engine {

// A shape of its object in the physics simulation, centred on the object's rectangle plus
// `offset` (canvas pixels). The object's scale is not applied. An object with colliders
// and no Rigidbody2D stands still as a static body. A trigger only reports contacts
// (OnTriggerEnter2D on both objects); it never pushes.
class Collider2D : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // Adds the shape to `body` with the rest of `def` (sensor flag, owner) filled in.
    virtual void AttachTo(b2Body& body, b2FixtureDef& def) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The shape's centre relative to the object's pivot, in canvas pixels.
    Vec2 centre() const;
    // Rebuilds the shape of a live collider after a change.
    void Refresh();
    // A length in canvas pixels made usable for Box2D, which needs shapes of some size.
    static float Extent(float pixels);

  private:
    bool isTrigger_ = false;
    Vec2 offset_{0, 0};
};

}  // namespace engine
