/*
 * Plays sounds by looking up rows by name or from a clip given directly, both through a
 * TemporarySoundPlayer for each sound. Background music is separate: one shared source that is
 * started, stopped, or faded by a routine running over many frames. PlaySound is the shortcut for
 * callers that hold no instancer.
 */
#include "game/audio/AudioInstancer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/TemporarySoundPlayer.h"

namespace game {

void AudioInstancer::PlayAudioString(std::string_view clip, bool randomPitch, float volume) {
    bool found = false;
    for (const AudiosForInstancer& row : audios) {
        if (row.audioName != clip) {
            continue;
        }
        found = true;
        // A row with pitch 1 plays somewhere between 0.9 and 1.15; the spread is added to the
        // row's own pitch, not scaled by it.
        const float pitch = randomPitch ? engine::Random::Effects().Range(row.pitch - kPitchBelow,
                                                                          row.pitch + kPitchAbove)
                                        : row.pitch;
        TemporarySoundPlayer& player =
            TemporarySoundPlayer::Play(row.clip, audioMixerGroup, pitch, volume);
        // A sound started just before a scene change plays to its end in the next scene.
        engine::DontDestroyOnLoad(&player.gameObject());
    }
    if (!found) {
        engine::Log::Warning("No sound named \"" + std::string(clip) + "\"");
    }
}

void AudioInstancer::PlayAudio(std::shared_ptr<const engine::AudioClip> clip, float volume,
                               bool randomPitch) {
    const float pitch =
        randomPitch ? engine::Random::Effects().Range(1.0f - kPitchBelow, 1.0f + kPitchAbove)
                    : 1.0f;
    TemporarySoundPlayer::Play(std::move(clip), engine::MixerGroup::Master, pitch, volume);
}

void AudioInstancer::FadeBgMusic(float duration, bool fadeBackIn, float after) {
    if (bgMusicSource) {
        StartRoutine(FadeBgMusicRoutine(bgMusicSource, duration, fadeBackIn, after));
    }
}

// The routine holds its own shared pointer, so the source stays alive through the fade even if
// bgMusicSource changes.
engine::Routine AudioInstancer::FadeBgMusicRoutine(std::shared_ptr<engine::AudioSource> music,
                                                   float duration, bool fadeBackIn, float after) {
    // The level at the start of the fade is the one the music returns to.
    const float volume = music->Volume();
    // With a duration of 0.2, the level is at 75% after 0.05 seconds. A duration of zero skips
    // both loops, so nothing is divided by it.
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        music->SetVolume(volume * (1.0f - t / duration));
        co_await engine::NextFrame();
    }
    // Frames seldom land exactly on the duration, so the end level is set outright.
    music->SetVolume(0.0f);
    if (!fadeBackIn) {
        music->Stop();
        co_return;
    }
    // This pause counts from the end of the fade-out, not from the call.
    co_await engine::WaitSeconds(after);
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        music->SetVolume(volume * t / duration);
        co_await engine::NextFrame();
    }
    music->SetVolume(volume);
}

void AudioInstancer::StopBgMusic() {
    if (bgMusicSource) {
        bgMusicSource->Stop();
    }
}

void AudioInstancer::PlayBgMusic() {
    if (!bgMusicSource) {
        return;
    }
    // A second call leaves a running track alone.
    if (bgMusicSource->IsPlaying()) {
        engine::Log::Info("BG Music already playing");
        return;
    }
    bgMusicSource->Play();
}

void PlaySound(std::string_view clip, bool randomPitch) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString(clip, randomPitch, 1);
    }
}

}  // namespace game
