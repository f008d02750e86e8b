#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

// The 1x / 2x game-speed button. The speed is global and stays when the scene changes.
class fastForward : public engine::Component {
  public:
    int clickIndex = 0;  // 0 untouched, 1 normal speed, 2 double speed
    engine::Ref<engine::Label> gui;
    std::shared_ptr<engine::AudioSource> plays;

    void FastForwardClick();
    void Update() override;
};

}  // namespace game
