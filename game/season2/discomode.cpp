#include "game/season2/discomode.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void discomode::Update() {
    timer_ += engine::Time::deltaTime();
    if (timer_ < kSeconds) {
        return;
    }
    timer_ = 0;
    if (engine::Image* image = Required(sprite, "sprite")) {
        engine::RandomStream& looks = engine::Random::Effects();
        image->color = {looks.Range(0.0f, 1.0f), looks.Range(0.0f, 1.0f), looks.Range(0.0f, 1.0f),
                        1};
    }
}

}  // namespace game
