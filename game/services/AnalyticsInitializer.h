#pragma once

#include "engine/core/Component.h"
#include "game/state/RunState.h"

namespace game {

// Brings the analytics service up once per run, whichever scene asks first.
class AnalyticsInitializer : public engine::Component {
  public:
    static inline bool& inialized = state::run.season3.inialized;

    void Start() override;
};

}  // namespace game
