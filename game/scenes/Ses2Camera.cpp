#include "game/scenes/Ses2Camera.h"

#include <string_view>

#include "game/scenes/Ses2Katana.h"
#include "game/season2/CameraShake.h"

namespace game::scenes {
namespace {

// The big glimbo, its coins, the sky's pieces and the slashes: the sky and the buttons
// stay where they are.
constexpr std::string_view kWorld[] = {"ClickGlimbo", "rotateglimbos", "clouds", "discoLamps",
                                       "slashes"};

}  // namespace

void Ses2Camera() {
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<CameraShake>();
    for (std::string_view name : kWorld) {
        if (engine::GameObject* seen = Ses2Root(name)) {
            camera.world.push_back(engine::RefTo(seen));
        }
    }
    camera.glimbo = engine::RefTo(Ses2Root("ClickGlimbo"));
}

}  // namespace game::scenes
