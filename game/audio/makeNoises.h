#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Sounds when something touches it.
class makeNoises : public engine::Component {
  public:
    std::shared_ptr<engine::AudioSource> aaudio;

    void OnTriggerEnter2D(engine::GameObject& other) override;
};

}  // namespace game
