#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace game {

// A cabinet's own sound source, which plays its jingle; it falls silent with the cabinet.
class CabinetSound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioSource> source =
        engine::Mixer().CreateSource(engine::MixerGroup::Effects);
};

}  // namespace game
