#include "game/season2/Portal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Portal::Update() {
    rect().rotation += speed * engine::Time::deltaTime();
}

}  // namespace game
