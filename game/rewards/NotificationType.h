#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}

namespace game {

// One kind of message: how it looks, sounds and how long it stays.
struct NotificationType {
    std::optional<engine::Color> icon;  // tints the panel's icon
    std::string type;
    engine::Template specialIcon;       // drawn instead when there is no icon
    float displayTime = 2;
    std::shared_ptr<const engine::AudioClip> notificationSoundEffect;
};

}  // namespace game
