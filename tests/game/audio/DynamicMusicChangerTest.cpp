/*
 * Checks how DynamicMusicChanger sets the volume of its music source in its two modes, chosen by
 * the static xmas flag. With the flag set the volume creeps up toward 0.55 frame by frame;
 * otherwise it is set to 0.55 once. AddChanger hands over a source at full volume, so a changer
 * that did nothing would fail both tests. The last test covers makeNoises, which plays its source
 * on a trigger.
 */
#include "game/audio/DynamicMusicChanger.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "game/audio/makeNoises.h"
#include "game/state/RunState.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

class DynamicMusicChangerTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override {
        // The xmas flag is static and would carry over into the next test, while the test for the
        // other months expects it unset and does not clear it itself.
        state::NewRun();
        EngineTest::TearDown();
    }
    DynamicMusicChanger& AddChanger() {
        auto& changer = engine::GameObject::Create("music").AddComponent<DynamicMusicChanger>();
        changer.source = engine::Mixer().CreateSource(engine::MixerGroup::Music);
        changer.source->SetVolume(1.0f);
        return changer;
    }
};

TEST_F(DynamicMusicChangerTest, DecemberMusicSwellsInOverSeveralSeconds) {
    DynamicMusicChanger::xmas = true;
    const DynamicMusicChanger& changer = AddChanger();
    float previous = 0.0f;
    for (int frame = 1; frame <= 600; ++frame) {
        Frames(1);
        const float volume = changer.source->Volume();
        ASSERT_GT(volume, previous) << "frame " << frame;
        previous = volume;
        // From 0.001 the gap shrinks by 0.2 of itself per second, frame by frame.
        const double gap = (0.55 - 0.001) * std::pow(1.0 - 0.2 / 60.0, frame);
        // After 60 frames the gap is 0.549 * 0.818 = 0.449, so the volume is about 0.10; after 600
        // frames it is about 0.476, still short of 0.55.
        ASSERT_NEAR(volume, 0.55 - gap, 1e-4) << "frame " << frame;
    }
    EXPECT_GT(previous, 0.4f);
    EXPECT_LT(previous, 0.55f);
}

TEST_F(DynamicMusicChangerTest, OutsideDecemberTheVolumeIsSetOnceAndLeftAlone) {
    const DynamicMusicChanger& changer = AddChanger();
    Frames(1);
    EXPECT_FLOAT_EQ(changer.source->Volume(), 0.55f);
    // Stands for a change made elsewhere; a changer that set the volume each frame would undo it.
    changer.source->SetVolume(0.2f);
    Frames(120);
    EXPECT_FLOAT_EQ(changer.source->Volume(), 0.2f);
}

TEST_F(DynamicMusicChangerTest, WithoutASourceNothingBreaks) {
    DynamicMusicChanger::xmas = true;
    engine::GameObject::Create("music").AddComponent<DynamicMusicChanger>();
    Frames(10);
}

TEST_F(DynamicMusicChangerTest, MakeNoisesPlaysWhenTouched) {
    engine::GameObject& bumper = engine::GameObject::Create("bumper");
    auto& noises = bumper.AddComponent<makeNoises>();
    noises.OnTriggerEnter2D(bumper);  // no source yet: nothing happens
    noises.aaudio = engine::Mixer().CreateSource(engine::MixerGroup::Effects);
    noises.aaudio->SetClip(
        std::make_shared<const engine::AudioClip>(engine::Synth::MakeTone({}).Samples()));
    EXPECT_FALSE(noises.aaudio->IsPlaying());
    noises.OnTriggerEnter2D(engine::GameObject::Create("ball"));
    EXPECT_TRUE(noises.aaudio->IsPlaying());
}

}  // namespace
}  // namespace game
