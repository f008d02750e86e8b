#pragma once

#include "engine/core/Singleton.h"

namespace game {

// Samples the season-2 balance for the Stocks chart for the whole run, in every scene.
class stocksRecorder : public engine::Singleton<stocksRecorder> {
  public:
    void Awake() override;
    void Update() override;
};

}  // namespace game
