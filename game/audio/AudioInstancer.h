#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/audio/AudiosForInstancer.h"

namespace game {

// Plays the scene's named sounds through the effects channel, and dips the background
// music around jingles and mini-game moments.
class AudioInstancer : public engine::Singleton<AudioInstancer> {
  public:
    static constexpr float kPitchBelow = 0.1f;
    static constexpr float kPitchAbove = 0.15f;

    engine::MixerGroup audioMixerGroup = engine::MixerGroup::Effects;
    std::vector<AudiosForInstancer> audios;
    std::shared_ptr<engine::AudioSource> bgMusicSource;

    // Every row named `clip` plays at once; a name without a row plays nothing and warns.
    void PlayAudioString(std::string_view clip, bool randomPitch, float volume);
    // A clip given directly, outside the effects channel, ending with the scene.
    void PlayAudio(std::shared_ptr<const engine::AudioClip> clip, float volume, bool randomPitch);

    // Fades the music out over `duration`; then stops it, or after `after` seconds fades
    // it back in to the volume it had.
    void FadeBgMusic(float duration, bool fadeBackIn, float after);
    void StopBgMusic();
    void PlayBgMusic();

  private:
    engine::Routine FadeBgMusicRoutine(std::shared_ptr<engine::AudioSource> music, float duration,
                                       bool fadeBackIn, float after);
};

// Plays `clip` through the scene's instancer; a scene without one stays silent.
void PlaySound(std::string_view clip, bool randomPitch = false);

}  // namespace game
