/*
 * Keeps scene builders by name and the loads asked for, and changes scene only in ApplyPending.
 * LoadScene leaves a name there, while LoadSceneAsync leaves a shared operation that AdvanceLoads
 * moves forward. Each ApplyPending call activates one scene at most, with a ready background load
 * going before a plain request.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string requested;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};

SceneState& Scenes() {
    static SceneState state;
    return state;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Scenes().builders[name] = std::move(builder);
}

bool SceneManager::Exists(const std::string& name) {
    return Scenes().builders.contains(name);
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes().builders) {
        names.push_back(name);
    }
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("Scene \"" + name + "\" does not exist");
        return;
    }
    // A second request before the next ApplyPending replaces the first.
    Scenes().requested = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->scene = name;
    if (!Exists(name)) {
        Log::Error("Scene \"" + name + "\" does not exist");
        // The operation is not queued, so its progress stays 0 and isDone stays false.
        return operation;
    }
    Scenes().loads.push_back(operation);
    return operation;
}

const std::string& SceneManager::ActiveScene() {
    return Scenes().active;
}

void SceneManager::AdvanceLoads(float unscaledDeltaTime) {
    for (auto& load : Scenes().loads) {
        // A frame of 0.025 s adds 0.9 * 0.025 / 0.1 = 0.225, so four such frames fill it. The cap
        // is the same 0.9f that ApplyPending tests for.
        load->progress = std::min(0.9f, load->progress + 0.9f * unscaledDeltaTime / kLoadSeconds);
    }
}

bool SceneManager::ApplyPending() {
    SceneState& state = Scenes();
    // The earliest ready load wins; one held back by allowSceneActivation does not block those
    // after it.
    auto ready = std::find_if(state.loads.begin(), state.loads.end(), [](const auto& load) {
        return load->progress >= 0.9f && load->allowSceneActivation;
    });
    if (ready != state.loads.end()) {
        // The copy keeps the operation alive after the erase. The erase must precede Activate,
        // because a builder that starts another load may reallocate the vector and invalidate the
        // iterator.
        auto load = *ready;
        state.loads.erase(ready);
        Activate(load->scene);
        load->progress = 1;
        load->isDone = true;
        return true;
    }
    if (state.requested.empty()) {
        return false;
    }
    // The request is emptied before the builder runs, so a LoadScene made by the builder is kept
    // for the next call.
    Activate(std::exchange(state.requested, {}));
    return true;
}

void SceneManager::Activate(const std::string& name) {
    SceneState& state = Scenes();
    // The old scene is unloaded while its name is still the active one; the builder already sees
    // the new name.
    World::Get().UnloadScene();
    state.active = name;
    World::BuildScope build;
    state.builders.at(name)();
}

// Builders stay registered. Operations that callers still hold no longer advance.
void SceneManager::Reset() {
    SceneState& state = Scenes();
    state.active.clear();
    state.requested.clear();
    state.loads.clear();
}

void SceneManager::UnregisterAll() {
    Scenes().builders.clear();
}

}  // namespace engine
