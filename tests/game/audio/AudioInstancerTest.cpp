/*
 * Checks which sounds the AudioInstancer starts, on which mixer channel, and how long they live. A
 * started sound gets its own root object with a TemporarySoundPlayer, so the tests find sounds by
 * walking the world's roots and hear them by rendering the mixer into a buffer. Game time moves
 * with Frames and Seconds, while Listen pulls audio directly. The parameterized fixture below
 * reuses this setup to follow a music fade frame by frame against a computed curve.
 */
#include "game/audio/AudioInstancer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/TemporarySoundPlayer.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace game {
namespace {

using audio_measure::Peak;
using engine::HeadlessBackend;
using engine::Mixer;

class AudioInstancerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        instancer_ = &engine::GameObject::Create("AudioInstancer").AddComponent<AudioInstancer>();
        instancer_->audios = SoundLibrary::InstancerRows();
    }
    // The mixer outlives a test, so channels muted by one would silence the next. The short render
    // at the end lets the volume glide back to 0 before another test listens.
    void TearDown() override {
        EngineTest::TearDown();
        Mixer().SetFloat("fxs", 0.0f);
        Mixer().SetFloat("bgmusic", 0.0f);
        Listen(0.01f);
    }

    // Renders the next stretch of sound, so each call moves the playing sources onward and a
    // second call does not hear the same samples again.
    static std::vector<float> Listen(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(audio_measure::Frames(seconds)));
        Mixer().Render(out.data(), static_cast<int>(out.size()));
        return out;
    }
    // Tests that take back() as the newest player, or compare players by index, rely on the roots
    // being listed in creation order.
    static std::vector<const TemporarySoundPlayer*> Players() {
        std::vector<const TemporarySoundPlayer*> players;
        for (const engine::GameObject* root : engine::World::Get().Roots()) {
            if (const auto* player = root->GetComponent<TemporarySoundPlayer>()) {
                players.push_back(player);
            }
        }
        return players;
    }
    // One second of 440 Hz holds 440 whole cycles, so the loop joins up without a jump. The source
    // is already playing when it is returned.
    static std::shared_ptr<engine::AudioSource> LoopingMusic(float volume) {
        auto music = Mixer().CreateSource(engine::MixerGroup::Music);
        music->SetClip(std::make_shared<const engine::AudioClip>(
            engine::Synth::MakeTone(
                {.startHz = 440.0f, .endHz = 440.0f, .seconds = 1.0f, .envelope = {}})
                .Samples()));
        music->SetLoop(true);
        music->SetVolume(volume);
        music->Play();
        return music;
    }

    AudioInstancer* instancer_ = nullptr;
};

TEST_F(AudioInstancerTest, NamedSoundsPlayThroughTheEffectsChannel) {
    Mixer().SetFloat("bgmusic", -80.0f);
    instancer_->PlayAudioString("click", false, 1.0f);
    EXPECT_GT(Peak(Listen(0.03f)), 0.1f) << "muting the music leaves the effects";

    Mixer().SetFloat("fxs", -80.0f);
    Listen(0.01f);  // the mixer glides to the new volume
    instancer_->PlayAudioString("click", false, 1.0f);
    EXPECT_EQ(Peak(Listen(0.05f)), 0.0f);
}

TEST_F(AudioInstancerTest, DirectClipsBypassTheEffectsChannel) {
    Mixer().SetFloat("fxs", -80.0f);
    Listen(0.01f);
    instancer_->PlayAudio(SoundLibrary::Clip("notification"), 0.75f, false);
    EXPECT_GT(Peak(Listen(0.1f)), 0.1f);
    ASSERT_EQ(Players().size(), 1u);
    // On the Master group the clip is not touched by the "fxs" volume, which is why it is heard
    // although that channel is at -80.
    EXPECT_EQ(Players()[0]->source().Group(), engine::MixerGroup::Master);
    EXPECT_FLOAT_EQ(Players()[0]->source().Volume(), 0.75f);
    EXPECT_FLOAT_EQ(Players()[0]->source().Pitch(), 1.0f);
}

TEST_F(AudioInstancerTest, UnknownNamesWarnAndPlayNothing) {
    // "Click" differs from the known "click" only in its capital, so names are matched by exact
    // case. The empty name is treated as unknown too.
    for (const char* name : {"no_such_sound", "", "Click"}) {
        engine::LogCapture log;
        instancer_->PlayAudioString(name, true, 1.0f);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << name;
        // The name must stand in quotes in the warning, so that even an empty name can be seen
        // there.
        EXPECT_TRUE(log.Contains(std::string("\"") + name + "\""));
    }
    EXPECT_TRUE(Players().empty());
    EXPECT_EQ(Peak(Listen(0.05f)), 0.0f);
}

TEST_F(AudioInstancerTest, EveryRowOfTheNamePlaysAtOnce) {
    const auto low = SoundLibrary::Clip("error");
    const auto high = SoundLibrary::Clip("countdown");
    // The unrelated row between the two matches shows that the search goes on past the first match
    // and skips other names.
    instancer_->audios = {{low, "double"}, {SoundLibrary::Clip("buy"), "other"}, {high, "double"}};
    instancer_->PlayAudioString("double", false, 0.5f);
    const auto players = Players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]->source().Clip(), low);
    EXPECT_EQ(players[1]->source().Clip(), high);
    for (const TemporarySoundPlayer* player : players) {
        EXPECT_TRUE(player->source().IsPlaying());
        EXPECT_EQ(player->source().Group(), engine::MixerGroup::Effects);
        EXPECT_FLOAT_EQ(player->source().Volume(), 0.5f);
    }
}

// The pitch varies from 0.1 below to 0.15 above the row's own pitch. The offset is added and not
// scaled: for a base of 0.5 the lowest draw must fall below 0.42, while scaling would stop at
// 0.45.
TEST_F(AudioInstancerTest, RandomPitchSpreadsAroundTheRowsPitch) {
    for (float base : {1.0f, 0.5f, 1.3f}) {
        SCOPED_TRACE(base);
        instancer_->audios = {{SoundLibrary::Clip("tap"), "tap", base}};
        float lowest = 10.0f;
        float highest = 0.0f;
        for (int i = 0; i < 300; ++i) {
            instancer_->PlayAudioString("tap", true, 1.0f);
            // No frame runs in this loop, so earlier players pile up and the newest one is last.
            const float pitch = Players().back()->source().Pitch();
            lowest = std::min(lowest, pitch);
            highest = std::max(highest, pitch);
        }
        EXPECT_GE(lowest, base - 0.1f - 1e-6f);
        EXPECT_LE(highest, base + 0.15f + 1e-6f);
        // Given an even spread, a draw lands in the lowest 0.02 of the 0.25 range about 8 times in
        // 100, so 300 draws are practically certain to reach it; the same holds at the top.
        EXPECT_LT(lowest, base - 0.08f);
        EXPECT_GT(highest, base + 0.13f);

        instancer_->PlayAudioString("tap", false, 1.0f);
        EXPECT_FLOAT_EQ(Players().back()->source().Pitch(), base);
    }
}

TEST_F(AudioInstancerTest, PlayersGoWhenTheirSoundHasPlayedToTheEnd) {
    // At half speed the sound lasts twice its clip's length and must not be cut short.
    const auto clip = SoundLibrary::Clip("firework");
    instancer_->audios = {{clip, "slow", 0.5f}};
    instancer_->PlayAudioString("slow", false, 1.0f);
    // Looks 0.1 s before the end of the slowed sound, then 0.1 s after it.
    Seconds(clip->Length() * 2.0f - 0.1f);
    EXPECT_EQ(Players().size(), 1u);
    Seconds(0.2f);
    EXPECT_TRUE(Players().empty());
}

TEST_F(AudioInstancerTest, NamedSoundsOutliveASceneLoadAndDirectClipsDoNot) {
    // An empty scene is enough, because the test only needs the old scene's objects to go.
    engine::SceneManager::Register("sounds test hall", [] {});
    instancer_->PlayAudioString("buy", false, 1.0f);
    instancer_->PlayAudio(SoundLibrary::Clip("firework"), 1.0f, false);
    ASSERT_EQ(Players().size(), 2u);
    engine::SceneManager::LoadScene("sounds test hall");
    Frames(2);
    const auto players = Players();
    ASSERT_EQ(players.size(), 1u);
    // The survivor must be the named sound; the firework started with PlayAudio goes with its
    // scene.
    EXPECT_EQ(players[0]->source().Clip(), SoundLibrary::Clip("buy"));
    EXPECT_TRUE(players[0]->source().IsPlaying());
    EXPECT_EQ(AudioInstancer::Instance(), nullptr) << "the player itself belongs to the scene";
}

// A fade takes duration seconds down to silence. With fadeBackIn the music stays silent for after
// seconds, then takes duration seconds to rise again.
struct FadeCase {
    float duration;
    bool fadeBackIn;
    float after;
};

class FadeBgMusicTest : public AudioInstancerTest, public ::testing::WithParamInterface<FadeCase> {
  protected:
    // What the music's volume should be t seconds into the fade.
    static float Expected(const FadeCase& fade, float volume, double t) {
        // For duration 1, after 0.5 and volume 0.8, the result is 0.4 at 0.5 s, 0 from 1 s until
        // 1.5 s, 0.4 again at 2 s and 0.8 from 2.5 s on.
        if (t < fade.duration) {
            return volume * static_cast<float>(1.0 - t / fade.duration);
        }
        if (!fade.fadeBackIn || t < fade.duration + fade.after) {
            return 0.0f;
        }
        const double in = t - fade.duration - fade.after;
        return in < fade.duration ? volume * static_cast<float>(in / fade.duration) : volume;
    }
};

TEST_P(FadeBgMusicTest, VolumeFollowsTheFadeAndTheSettingStays) {
    const FadeCase fade = GetParam();
    constexpr float kVolume = 0.8f;
    instancer_->bgMusicSource = LoopingMusic(kVolume);
    instancer_->FadeBgMusic(fade.duration, fade.fadeBackIn, fade.after);

    const double total = fade.fadeBackIn ? 2.0 * fade.duration + fade.after : fade.duration;
    const double frame = HeadlessBackend::kFrameSeconds;
    // One frame's worth of change, as a step may land a frame either way of a boundary.
    const float tolerance = kVolume * static_cast<float>(frame / fade.duration) + 1e-3f;
    float heardWhileSilent = 0.0f;
    // Runs half a second past the end of the fade, to see that the volume then stays where it
    // should. Time is computed as k * frame, which avoids the drift of adding up frames.
    for (int k = 1; k * frame < total + 0.5; ++k) {
        Frames(1);
        const double t = k * frame;
        const float volume = instancer_->bgMusicSource->Volume();
        // For the 0.01 s fade one frame is longer than the fade, and the tolerance comes to about
        // 1.33; it is capped at the full volume of 0.8.
        ASSERT_NEAR(volume, Expected(fade, kVolume, t), std::min(tolerance, kVolume))
            << "at " << t << " s";
        // Listens only when the frames before and after are silent as well, since next to a
        // boundary the real fade may still be a frame away from zero.
        if (Expected(fade, kVolume, t - frame) == 0.0f &&
            Expected(fade, kVolume, t + frame) == 0.0f) {
            heardWhileSilent = std::max(heardWhileSilent, Peak(Listen(0.005f)));
        }
        // Starts away from the expected 0, so a value that was never filled in cannot pass.
        float setting = 1.0f;
        ASSERT_TRUE(Mixer().GetFloat("bgmusic", setting));
        ASSERT_EQ(setting, 0.0f) << "a fade leaves the player's music setting alone";
    }
    EXPECT_EQ(heardWhileSilent, 0.0f);
    // A fade that does not return must stop the source, not just leave it playing at volume 0.
    EXPECT_EQ(instancer_->bgMusicSource->IsPlaying(), fade.fadeBackIn);
    if (fade.fadeBackIn) {
        EXPECT_FLOAT_EQ(instancer_->bgMusicSource->Volume(), kVolume);
        EXPECT_GT(Peak(Listen(0.01f)), 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(AudioInstancerTest, FadeBgMusicTest,
                         ::testing::Values(FadeCase{1.0f, true, 0.5f},
                                           FadeCase{0.2f, true, 1.2f},  // a cabinet's jingle
                                           FadeCase{5.3f, true, 0.0f}, FadeCase{3.0f, false, 0.0f},
                                           FadeCase{0.01f, false, 0.0f}));

TEST_F(AudioInstancerTest, FadingWithoutMusicDoesNothing) {
    // No music source has been set, so all three calls and the frames that follow must cope with a
    // null one.
    instancer_->FadeBgMusic(1.0f, true, 0.0f);
    instancer_->PlayBgMusic();
    instancer_->StopBgMusic();
    Seconds(2.5);
}

TEST_F(AudioInstancerTest, MusicStartsAndStopsOnRequest) {
    // The helper returns music that is already playing, so the first request to play must log a
    // message and leave it running.
    instancer_->bgMusicSource = LoopingMusic(0.5f);
    {
        engine::LogCapture log;
        instancer_->PlayBgMusic();
        EXPECT_TRUE(log.Contains("BG Music already playing"));
        EXPECT_TRUE(instancer_->bgMusicSource->IsPlaying());
    }
    instancer_->StopBgMusic();
    EXPECT_FALSE(instancer_->bgMusicSource->IsPlaying());
    // A new capture starts empty, so it shows that a real start after a stop logs nothing.
    engine::LogCapture log;
    instancer_->PlayBgMusic();
    EXPECT_TRUE(instancer_->bgMusicSource->IsPlaying());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioInstancerTest, ADuplicateDoesNotReplaceTheLivePlayer) {
    auto& second = engine::GameObject::Create("AudioInstancer 2").AddComponent<AudioInstancer>();
    // A frame runs so that the second component gets its start-up callbacks before the live
    // instance is checked.
    Frames(1);
    EXPECT_EQ(AudioInstancer::Instance(), instancer_);
    EXPECT_NE(AudioInstancer::Instance(), &second);
}

}  // namespace
}  // namespace game
