#pragma once

#include "engine/core/Component.h"

namespace game {

// Brings the analytics service up once per run, whichever scene asks first.
class AnalyticsInitializer : public engine::Component {
  public:
    static inline bool inialized = false;

    void Start() override;
};

}  // namespace game
