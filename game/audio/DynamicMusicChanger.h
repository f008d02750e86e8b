#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/state/RunState.h"

namespace game {

// In the December mode the music starts almost silent and swells in over several seconds.
class DynamicMusicChanger : public engine::Component {
  public:
    static constexpr float kVolume = 0.55f;
    static constexpr float kDecemberStartVolume = 0.001f;
    static constexpr float kSwellRate = 0.2f;  // of the remaining distance, per second

    static inline bool& xmas = state::run.season3.xmas;

    std::shared_ptr<engine::AudioSource> source;

    void Start() override;
    void Update() override;
};

}  // namespace game
