/*
 * Sets the box moving at its own speed, then judges each glimbo entering its trigger by height and
 * reports a miss or a fill through the factory's flags.
 */
#include "game/season2/boxBehaviour.h"

#include "engine/core/Color.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/monkeFactory.h"

namespace game {
namespace {

const engine::Color kDoubleColor{1, 0, 0.31f, 1};

}  // namespace

bool boxBehaviour::isDouble() const {
    // Leftward speeds are negative, so a lower value here means a faster box on its way left.
    return speed <= monkeFactory::kDoubleSpeed;
}

void boxBehaviour::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({speed, 0});
    }
    engine::SetActive(x2, isDouble());
    if (isDouble() && imageRender) {
        imageRender->color = kDoubleColor;
    }
    engine::SetActive(sprites[0], true);
    engine::SetActive(sprites[1], false);
}

void boxBehaviour::OnTriggerEnter2D(engine::GameObject& other) {
    if (other.tag != "glimbo" || !factory) {
        return;
    }
    const float above = other.rect().position().y - gameObject().rect().position().y;
    // Landing needs strictly more than half a unit; a glimbo exactly at that height is a miss.
    // This test precedes the filled check, so a full box can still cause one.
    if (above <= kLandingUnits * engine::kPixelsPerUnit) {
        factory->failed = true;
        return;
    }
    if (a) {
        return;
    }
    engine::SetActive(sprites[0], false);
    engine::SetActive(sprites[1], true);
    factory->pakkageDone = true;
    factory->multi = isDouble();
    engine::Destroy(&other);
    a = true;
}

}  // namespace game
