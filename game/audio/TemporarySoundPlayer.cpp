#include "game/audio/TemporarySoundPlayer.h"

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"

namespace game {

TemporarySoundPlayer& TemporarySoundPlayer::Play(std::shared_ptr<const engine::AudioClip> clip,
                                                 engine::MixerGroup group, float pitch,
                                                 float volume) {
    engine::GameObject& object = engine::GameObject::Create("One shot audio");
    auto& player = object.AddComponent<TemporarySoundPlayer>();
    player.source_ = engine::Mixer().CreateSource(group);
    player.source_->SetClip(std::move(clip));
    player.source_->SetPitch(pitch);
    player.source_->SetVolume(volume);
    player.source_->Play();
    return player;
}

// The mixer plays in real time whatever the time scale, so the end of the sound is read
// from the source rather than counted in game time; cutting it any earlier would click.
void TemporarySoundPlayer::Update() {
    if (!source_ || !source_->IsPlaying()) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
