#include "game/season2/glimboBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/monkeFactory.h"

namespace game {
namespace {

constexpr float kFullSize = 1e-3f;

}  // namespace

void glimboBehaviour::Update() {
    engine::Vec2& scale = gameObject().rect().localScale;
    const float step = std::min(1.0f, 2 * engine::Time::deltaTime());
    scale = scale + (engine::Vec2{1, 1} - scale) * step;
    // Within a thousandth it shows at full size on any screen; there it stops, rather than
    // creeping for seconds and making the window draw it again every frame.
    if (std::abs(1 - scale.x) < kFullSize && std::abs(1 - scale.y) < kFullSize) {
        scale = {1, 1};
    }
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
