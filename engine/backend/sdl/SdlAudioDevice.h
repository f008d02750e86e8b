#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioMixer;

// The default output device, fed from the main thread: each frame Pump renders just enough
// of the mix to keep about 80 ms queued. SDL's own thread only plays what is queued and never
// touches the mixer. Without a device the game runs silently and Pump plays the mix on by the
// frame time instead, so sounds still end when they should.
class SdlAudioDevice {
  public:
    static constexpr float kQueuedSeconds = 0.08f;

    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // Sound rendered but not yet played, in seconds.
    float QueuedSeconds() const;

    // Once per game frame; frameSeconds (unscaled) is only used without a device.
    void Pump(AudioMixer& mixer, float frameSeconds);

  private:
    bool Open();
    void Close();

    bool subsystemStarted_ = false;
    std::uint32_t device_ = 0;  // an SDL_AudioDeviceID, 0 while there is none
    std::vector<float> buffer_;
};

}  // namespace engine
