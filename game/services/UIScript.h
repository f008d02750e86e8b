#pragma once

#include "engine/core/Singleton.h"

namespace game {

// The season-2 scenes' achievement unlocks and their two game-services buttons.
class UIScript : public engine::Singleton<UIScript> {
  public:
    void devsp();
    void discounlock();
    void mechunlock();
    void doubunlock();
    void millunlock();
    void ShowAchievements();
    void ShowLeaderboards();
};

}  // namespace game
