#pragma once

#include <string>

#include "engine/core/BigInteger.h"
#include "tests/game/LiveSession.h"

namespace game::testing {

// A mini-game entered from a main-scene save with the given level and glimbos, the way a
// player gets there; each visit starts the game afresh.
class MiniGameVisit : public LiveSession {
  protected:
    void Visit(const std::string& scene, const engine::BigInteger& level,
               const engine::BigInteger& glimbos, std::uint64_t seed = 1) {
        script_.reset();
        app_.reset();
        SeedSave([&](Season3Save& save) {
            save.level = level;
            save.glimbos = glimbos;
            save.displayedWelcome = true;
        });
        Launch(seed);
        Run("wait 0.5\nscene " + scene + "\n");
    }
};

}  // namespace game::testing
