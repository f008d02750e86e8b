#pragma once

#include <string>

namespace engine {

class Application;

enum class SceneEntry { Active, TooSlow, Quitting };

// Loads a scene the way the game does and runs frames until it is active, asking again when
// another load (a scene that moves on by itself) got in first.
SceneEntry EnterScene(Application& app, const std::string& name);

}  // namespace engine
