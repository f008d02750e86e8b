/*
 * Checks switching between two registered scenes, each of which creates one named object that
 * shows whether it is loaded. Loads are followed by a frame before the result is checked.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class SceneManagerTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("one", [] { GameObject::Create("in-one"); });
        SceneManager::Register("two", [] { GameObject::Create("in-two"); });
    }
    // Looks only at root objects, which is enough because the objects here are created without a
    // parent.
    static bool Exists(const std::string& name) {
        for (GameObject* root : World::Get().Roots()) {
            if (root->name == name)
                return true;
        }
        return false;
    }
};

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercent) {
    SceneManager::LoadScene("one");
    Frames(1);
    GameObject& kept = GameObject::Create("kept");
    DontDestroyOnLoad(&kept);

    auto load = SceneManager::LoadSceneAsync("two");
    // Holding activation splits the load in two: progress waits at 0.9 with the old scene still
    // active, and once released a single frame completes the switch.
    load->allowSceneActivation = false;
    Seconds(2);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveScene(), "one");

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveScene(), "two");
    EXPECT_TRUE(Exists("in-two"));
    EXPECT_FALSE(Exists("in-one")) << "the old scene's objects are gone";
    EXPECT_TRUE(Exists("kept"));
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    SceneManager::LoadScene("one");
    Frames(1);
    SceneManager::LoadScene("nowhere");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene(), "one");
}

}  // namespace
}  // namespace engine
