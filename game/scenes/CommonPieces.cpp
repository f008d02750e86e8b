/*
 * Builds the two pieces that scenes share: a sound player whose background music starts at once,
 * and a notification panel parked above the top edge. Each function creates its own objects, wires
 * them into the manager component and returns that component, so the scene can go on to use it.
 * The panel's manager gets its icon, text and resting place by reference, and its message kinds as
 * a table.
 */
#include "game/scenes/CommonPieces.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/SoundLibrary.h"
#include "game/rewards/NotificationManager.h"
#include "game/scenes/SceneKit.h"

namespace game::kit {

AudioInstancer& SceneAudio(std::shared_ptr<const engine::AudioClip> music) {
    auto& audio = engine::GameObject::Create("AudioInstancer").AddComponent<AudioInstancer>();
    audio.audios = SoundLibrary::InstancerRows();
    audio.bgMusicSource = engine::Mixer().CreateSource(engine::MixerGroup::Music);
    // The clip, loop flag and volume are all set before Play, so the music starts with its final
    // settings.
    audio.bgMusicSource->SetClip(std::move(music));
    audio.bgMusicSource->SetLoop(true);
    audio.bgMusicSource->SetVolume(0.55f);
    audio.bgMusicSource->Play();
    return audio;
}

NotificationManager& NotificationPanel(bool welcome) {
    engine::GameObject& layer = Fill("notifications", nullptr);
    layer.AddComponent<engine::SortingGroup>().sortingOrder = 100;
    // Centred 200 above the top edge and 150 tall, the panel has its lower side 125 above the edge
    // and so starts out of view.
    engine::GameObject& panel = Node("SkipNotification", &layer, {0.5f, 1}, {0, 200}, {960, 150});
    Rounded(panel, palette::kPanel, 48).raycastTarget = true;
    panel.GetComponent<engine::Image>()->outline = engine::Image::Outline{palette::kGold, 6};
    auto& manager = panel.AddComponent<NotificationManager>();
    panel.AddComponent<engine::Button>().onClick.AddListener(
        [&manager] { manager.SkipNotification(); });

    engine::GameObject& icon = Node("notificationIcon", &panel, {0, 0.5f}, {90, 0}, {96, 96});
    manager.notificationIcon =
        engine::RefTo(&Shape(icon, engine::ImageShape::Circle, palette::kGold));
    Text(Fill("bang", &icon), "!", 64, palette::kInk, engine::Alignment::MiddleCenter, true);
    engine::GameObject& text = Node("notificationMSG", &panel, {0.5f, 0.5f}, {60, 0}, {780, 120});
    manager.notificationMSG =
        engine::RefTo(&Text(text, "", 44, engine::Color::White(), engine::Alignment::MiddleLeft));
    // Marks a place 110 below the top edge for the manager. It hangs from the layer rather than
    // the panel, so it stays put when the panel moves.
    engine::GameObject& shown = Node("notificationShown", &layer, {0.5f, 1}, {0, -110}, {10, 10});
    manager.targetObject = engine::RefTo(&shown);

    manager.displayWelcome = welcome;
    manager.notificationTypes = {
        {palette::kGold, "msg", nullptr, 2.0f, SoundLibrary::Clip("notification")},
        {palette::kBerry, "ad", nullptr, 4.0f, SoundLibrary::Clip("notification")},
    };
    return manager;
}

}  // namespace game::kit
