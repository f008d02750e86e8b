/*
 * Moves an object up from its starting height and fades the graphics that its Start found in the
 * subtree, then destroys the object when its time is up.
 */
#include "game/effects/RisingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RisingText::Start() {
    startY_ = gameObject().rect().anchoredPosition.y;
    gameObject().VisitSubtree(false, [this](const engine::GameObject& object) {
        if (auto* graphic = object.GetComponent<engine::Graphic>()) {
            faded_.emplace_back(graphic, graphic->color.a);
        }
    });
}

void RisingText::Update() {
    age_ += engine::Time::deltaTime();
    const float done = std::min(age_ / seconds, 1.0f);
    // Quick at first, then settling, as if thrown up.
    const float eased = 1 - (1 - done) * (1 - done);
    // Rise and fade follow different curves: at half time the object has covered 75% of its climb
    // while the graphics still keep 75% of their opacity.
    gameObject().rect().anchoredPosition.y = startY_ + rise * eased;
    for (auto& [graphic, alpha] : faded_) {
        graphic->color.a = alpha * (1 - done * done);
    }
    if (done >= 1) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
