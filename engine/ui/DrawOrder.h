#pragma once

#include <vector>

namespace engine {

class GameObject;

// Active objects from bottom to top: hierarchy order, with sorting-group overrides
// lifted by their order. Rendering and pointer hits both use it.
std::vector<GameObject*> DrawOrder();

}  // namespace engine
