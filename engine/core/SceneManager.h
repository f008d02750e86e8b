#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A background load. Progress climbs to 0.9 and holds there until activation is allowed.
struct AsyncOperation {
    std::string scene;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes are builders registered by name. Loads are requests applied at the end of a
// frame: the old scene's objects go (except those kept across loads), then the builder runs.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Every registered scene, by name.
    static std::vector<std::string> Names();
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveScene();

    // A background load reaches 0.9 after this much real time.
    static constexpr float kLoadSeconds = 0.1f;

    // Frame hooks: advance background loads, then activate what is due (true when a scene
    // came).
    static void AdvanceLoads(float unscaledDeltaTime);
    static bool ApplyPending();
    static void Reset();
    // Forgets every registered scene (tests that look at one game's scenes alone).
    static void UnregisterAll();

  private:
    static void Activate(const std::string& name);
};

}  // namespace engine
