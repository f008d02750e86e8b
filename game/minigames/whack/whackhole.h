#pragma once

namespace game {

// Whether a target is up in one hole of the whack field.
struct whackhole {
    bool inUse = false;
};

}  // namespace game
