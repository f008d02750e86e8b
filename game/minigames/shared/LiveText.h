#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// Keeps a label showing a value that changes under it (a balance, a stake), refreshed
// every frame after the game has updated.
class LiveText : public engine::Component {
  public:
    engine::Ref<engine::Label> label;  // own label unless set
    std::function<std::string()> source;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
