#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace game {
class AudioInstancer;
class NotificationManager;
}  // namespace game

// Pieces every season-3 scene has: its sounds and music, and the notification panel.
namespace game::kit {

// The scene's sound player with every named sound, and `music` looping in the background.
AudioInstancer& SceneAudio(std::shared_ptr<const engine::AudioClip> music);

// The message panel that slides down from the top; `welcome` shows the one-time welcome.
NotificationManager& NotificationPanel(bool welcome);

}  // namespace game::kit
