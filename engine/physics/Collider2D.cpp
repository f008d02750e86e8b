/*
 * Keeps a collider's place in the physics world in step with its enabled state, and re-adds it
 * when a setter changes its shape.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Refresh();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refresh();
}

Vec2 Collider2D::centre() const {
    const RectTransform& rect = gameObject().rect();
    return rect.rectMin() + rect.size() * 0.5f + offset_;
}

float Collider2D::Extent(float pixels) {
    constexpr float kMinimum = 1;
    float extent = std::abs(pixels);
    // 0.2 and -0.5 both become 1, while -8 becomes 8.
    return extent >= kMinimum ? extent : kMinimum;
}

void Collider2D::Refresh() {
    // A disabled collider only stores the change; OnEnable adds it later with the current values.
    if (isActiveAndEnabled()) {
        PhysicsWorld::Get().RemoveCollider(*this);
        PhysicsWorld::Get().AddCollider(*this);
    }
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace engine
