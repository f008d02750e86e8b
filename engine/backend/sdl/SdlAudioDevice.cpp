/*
 * Feeds SDL's audio queue from the mixer. Opening happens in the constructor; after that Pump
 * measures what is still queued, renders the shortfall into a reused buffer and hands it over. A
 * zero device_ marks silence, whether opening or a later queueing failed, and Pump then only
 * advances the mix.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/AlsaMessages.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kQueuedFrames =
    static_cast<int>(SdlAudioDevice::kQueuedSeconds * AudioClip::kSampleRate);

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (!Open()) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() +
                     "), the game runs without sound");
    } else {
        Log::Info(std::string("Audio device open (") + SDL_GetCurrentAudioDriver() + ")");
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioDevice::Open() {
    // Comes first because starting the audio subsystem may already make the sound library report
    // errors.
    RouteAlsaMessagesToLog();
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemStarted_) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = nullptr;  // queued from the main thread instead
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our mono float stream to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        return false;
    }
    // Room for a whole empty queue, the most Pump can ever find missing.
    buffer_.resize(kQueuedFrames);
    // SDL opens a device paused, so it has to be started.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

float SdlAudioDevice::QueuedSeconds() const {
    if (device_ == 0) {
        return 0.0f;
    }
    // With one channel, one float is one frame.
    const auto frames = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    return static_cast<float>(frames) / AudioClip::kSampleRate;
}

void SdlAudioDevice::Pump(AudioMixer& mixer, float frameSeconds) {
    if (device_ == 0) {
        mixer.Advance(frameSeconds);
        return;
    }
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    // With 0.05 s still queued of the 0.08 s wanted, about 0.03 s is rendered; a full queue needs
    // nothing.
    const int missing = kQueuedFrames - queued;
    if (missing <= 0) {
        return;
    }
    mixer.Render(buffer_.data(), missing);
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(missing * sizeof(float))) !=
        0) {
        Log::Warning(std::string("Audio output failed (") + SDL_GetError() +
                     "), the game goes on without sound");
        // Sets device_ to 0, so later calls take the silent path and the warning isn't repeated.
        Close();
    }
}

}  // namespace engine
