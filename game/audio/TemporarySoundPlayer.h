#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Owns the source of one sound played once, and removes its object when the sound is over.
class TemporarySoundPlayer : public engine::Component {
  public:
    // Creates the player's own object with a source in `group` and starts the clip.
    static TemporarySoundPlayer& Play(std::shared_ptr<const engine::AudioClip> clip,
                                      engine::MixerGroup group, float pitch, float volume);

    const engine::AudioSource& source() const { return *source_; }

    void Update() override;

  private:
    std::shared_ptr<engine::AudioSource> source_;
};

}  // namespace game
