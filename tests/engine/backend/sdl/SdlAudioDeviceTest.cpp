/*
 * Checks that pumping the audio device moves the mix on, both without a working device and with
 * SDL's dummy driver. Each test picks the driver through the environment before it creates the
 * device, then plays a blip of known length. Whether the blip is still playing tells how much of
 * the mix has been used up.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

// Chooses SDL's audio driver for one test and puts the previous choice back.
class AudioDriverChoice {
  public:
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // the change.
    explicit AudioDriverChoice(const char* driver) {
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) {
            previous_ = previous;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverChoice() {
        // An unset variable is not the same as an empty one, so having had no value is restored by
        // unsetting it.
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    std::optional<std::string> previous_;
};

std::shared_ptr<AudioSource> PlayBlip(AudioMixer& mixer, float seconds) {
    Tone tone;
    tone.seconds = seconds;
    auto source = mixer.CreateSource(MixerGroup::Effects);
    source->SetClip(std::make_shared<AudioClip>(Synth::MakeTone(tone).Samples()));
    source->Play();
    return source;
}

TEST(SdlAudioDeviceTest, WithoutADeviceTheMixPlaysOnByFrameTime) {
    // Declared before the device, so the choice is in force when the device is created and is
    // undone only after the device is gone.
    AudioDriverChoice choice("no-such-driver");
    SdlAudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    AudioMixer mixer;
    auto blip = PlayBlip(mixer, 0.25f);
    // 0.2 s leaves 0.05 s of the blip to play; the next 0.1 s brings the total to 0.3 s and ends
    // it.
    device.Pump(mixer, 0.2f);
    EXPECT_TRUE(blip->IsPlaying());
    device.Pump(mixer, 0.1f);
    EXPECT_FALSE(blip->IsPlaying());
    EXPECT_EQ(device.QueuedSeconds(), 0.0f);
}

TEST(SdlAudioDeviceTest, PumpKeepsTheQueueShort) {
    AudioDriverChoice choice("dummy");
    SdlAudioDevice device;
    if (!device.IsOpen()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    AudioMixer mixer;
    auto blip = PlayBlip(mixer, 0.05f);
    device.Pump(mixer, 1.0f / 60.0f);
    // The first pump fills the whole queue, longer than the blip.
    EXPECT_FALSE(blip->IsPlaying());
    // These pumps follow each other without waiting for real time to pass, so adding a full
    // helping of sound on each call would pile up past the limit.
    for (int frame = 0; frame < 5; ++frame) {
        device.Pump(mixer, 1.0f / 60.0f);
        EXPECT_LE(device.QueuedSeconds(), SdlAudioDevice::kQueuedSeconds + 0.001f);
    }
}

}  // namespace
}  // namespace engine
