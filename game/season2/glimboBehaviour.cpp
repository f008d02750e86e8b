#include "game/season2/glimboBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/monkeFactory.h"

namespace game {

void glimboBehaviour::Update() {
    engine::Vec2& scale = gameObject().rect().localScale;
    const float step = std::min(1.0f, 2 * engine::Time::deltaTime());
    scale = scale + (engine::Vec2{1, 1} - scale) * step;
}

void glimboBehaviour::OnTriggerEnter2D(engine::GameObject& other) {
    if (other.tag != "end") {
        return;
    }
    if (factory) {
        factory->failed = true;
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
