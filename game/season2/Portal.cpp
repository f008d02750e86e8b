#include "game/season2/Portal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// A plain disc turning about its own centre looks the same at every angle: turning it would
// only make the window draw everything over it again.
bool ShowsTheTurn(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    const bool plainDisc = image && image->shape == engine::ImageShape::Circle && !image->texture &&
                           !image->gradient && image->fillAmount >= 1 &&
                           object.rect().pivot == engine::Vec2{0.5f, 0.5f};
    return !plainDisc || !object.children().empty();
}

}  // namespace

void Portal::Update() {
    if (ShowsTheTurn(gameObject())) {
        rect().rotation += speed * engine::Time::deltaTime();
    }
}

}  // namespace game
