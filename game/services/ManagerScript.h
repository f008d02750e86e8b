#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"
#include "game/state/RunState.h"

namespace game {

// Mirrors the season-2 balance and prestige for the season-2 leaderboards, and asks for the
// millionaire achievement once a visit.
class ManagerScript : public engine::Singleton<ManagerScript> {
  public:
    static inline std::int32_t& Counter = state::run.season2Statics.Counter;
    static inline std::int32_t& prest = state::run.season2Statics.prest;
    bool mil = false;

    static constexpr std::int32_t kMillionaireAbove = 999'999;

    void Update() override;
    void savescore();
    void savePrestige();
};

}  // namespace game
