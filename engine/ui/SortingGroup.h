#pragma once

#include "engine/core/Component.h"

namespace engine {

// With overrideSorting, this subtree draws by `sortingOrder` among the other sorted
// groups (higher on top) instead of in hierarchy order.
class SortingGroup : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = true;
};

}  // namespace engine
