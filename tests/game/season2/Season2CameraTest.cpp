#include <string>

#include "engine/core/World.h"
#include "game/season2/CameraShake.h"
#include "tests/game/season2/Season2Session.h"

namespace game {
namespace {

class Season2CameraTest : public testing::Season2Session {
  protected:
    CameraShake* Camera() {
        for (engine::GameObject* root : engine::World::Get().Roots()) {
            if (root->name == "Main Camera") {
                return root->GetComponent<CameraShake>();
            }
        }
        return nullptr;
    }
};

// A shake jitters the big glimbo for its duration and leaves it exactly where it was; the
// buttons never move.
TEST_F(Season2CameraTest, AShakeDiesAwayBackToTheRestingPlace) {
    Launch(1, Game());
    const std::string rest = Run("scene ses2backup\nframes 2\nwhere ClickGlimbo\n");
    const std::string button = Run("where openPanel\n");
    ASSERT_NE(Camera(), nullptr);
    Camera()->SetShakeCamera(0.5f, 30);
    EXPECT_NE(Run("frames 1\nwhere ClickGlimbo\n"), rest);
    EXPECT_EQ(Run("where openPanel\n"), button);
    EXPECT_EQ(Run("wait 0.6\nwhere ClickGlimbo\n"), rest);
}

}  // namespace
}  // namespace game
