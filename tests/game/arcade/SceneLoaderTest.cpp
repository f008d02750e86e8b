/*
 * Steps through both loading scenes frame by frame and records the progress bar, which must rise
 * steadily during the wait.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Slider.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

class SceneLoaderTest : public testing::LiveSession {};

// The loading scenes wait 2.39 s before they load; the bar fills over the whole wait.
TEST_F(SceneLoaderTest, TheLoadingBarFillsOverTheWaitInsteadOfAtItsEnd) {
    for (const char* loading : {"GameSceneLoader", "HomeLoader"}) {
        SCOPED_TRACE(loading);
        Launch();
        Run(std::string("wait 0.5\nscene ") + loading + "\n");
        auto* bar = engine::PlayScript::Find("progressBar", true)->GetComponent<engine::Slider>();
        ASSERT_TRUE(bar);
        std::vector<float> shown;
        // The bar belongs to the loading scene, so the scene is checked before each read of the
        // pointer. The guard ends the test if the scene never changes.
        for (int guard = 0; engine::SceneManager::ActiveScene() == loading; ++guard) {
            ASSERT_LT(guard, 400) << "the loading scene never moved on";
            shown.push_back(bar->value());
            Frame();
        }
        // At 60 frames a second the wait of 2.39 s takes about 143 frames, which puts index 72
        // near its middle.
        ASSERT_GT(shown.size(), 140u);
        EXPECT_LT(shown.front(), 0.05f);
        EXPECT_NEAR(shown[72], 0.45f, 0.05f) << "half way through the wait";
        EXPECT_GE(shown.back(), 0.9f);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the bar never goes back";
        TearDown();
    }
}

}  // namespace
}  // namespace game
