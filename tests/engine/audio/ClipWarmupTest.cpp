/*
 * Checks how clips whose samples are made late get made: at once on first use, or a piece at a
 * time by ClipWarmup::PrepareNext. The makers append letters to a string they share by reference,
 * so the string shows both what ran and in which order. The queue outlives a single test, so each
 * test first drains it by calling PrepareNext until it returns false. The last test runs engine
 * frames and leaves the making of its queued clip to them.
 */
#include "engine/audio/ClipWarmup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

TEST(ClipWarmupTest, DeferredClipsAreMadeOnceWhenFirstUsedOrInTurnBetweenFrames) {
    // Work left by an earlier test in the same process would otherwise take the first turns and
    // upset the expected order.
    while (ClipWarmup::PrepareNext()) {
    }
    std::string made;
    auto clip = [&made](char name, int frames) {
        return AudioClip::Deferred([&made, name, frames] {
            made += name;
            return std::vector<float>(frames, 0.5f);
        });
    };
    auto a = clip('a', 10), b = clip('b', 20), c = clip('c', 30);
    auto dropped = clip('d', 40);
    // The braced list holds copies of the pointers only until the loop ends, so the reset after it
    // gives up this test's last hold on 'd'.
    for (const auto& each : {a, dropped, b, c}) {
        ClipWarmup::Queue(each);
    }
    dropped.reset();
    EXPECT_EQ(made, "") << "nothing is made before it is needed";

    EXPECT_EQ(b->FrameCount(), 20) << "a clip played first is made at once";
    // The queue order is a, d, b, c. This turn makes a, and since b was made by its first use, the
    // record reads "ba".
    EXPECT_TRUE(ClipWarmup::PrepareNext());
    EXPECT_EQ(made, "ba");
    // One call passes over both d and b and makes c, so skipped entries use up no turn of their
    // own.
    EXPECT_TRUE(ClipWarmup::PrepareNext()) << "skips the dropped clip and the one made already";
    EXPECT_EQ(made, "bac");
    EXPECT_FALSE(ClipWarmup::PrepareNext());
    EXPECT_EQ(c->Samples().size(), 30u);
    EXPECT_FLOAT_EQ(a->Length(), 10.0f / AudioClip::kSampleRate);
    EXPECT_EQ(made, "bac") << "each is made once";
}

TEST(ClipWarmupTest, ALongClipIsMadeASliceAFrameAndItsSourceWaitsForIt) {
    while (ClipWarmup::PrepareNext()) {
    }
    std::string made;
    auto slice = [&made](char name) { return [&made, name] { made += name; }; };
    // Two slices and the closing function that returns the samples take three turns, recorded as
    // '1', '2' and 'm'.
    auto music = AudioClip::InSlices({slice('1'), slice('2')}, [&made] {
        made += 'm';
        return std::vector<float>(AudioClip::kSampleRate, 0.25f);
    });
    auto effect = AudioClip::Deferred([&made] {
        made += 'e';
        return std::vector<float>(10, 0.5f);
    });
    // Queued before the music is played, yet made after it: a clip that a playing source waits for
    // overtakes the queue.
    ClipWarmup::Queue(effect);

    AudioMixer mixer;
    std::shared_ptr<AudioSource> source = mixer.CreateSource(MixerGroup::Music);
    source->SetClip(music);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(made, "") << "playing does not hold up the frame";
    std::vector<float> heard(480);
    mixer.Render(heard.data(), static_cast<int>(heard.size()));
    EXPECT_EQ(heard[100], 0.0f) << "silent while the clip is being made";

    EXPECT_TRUE(ClipWarmup::PrepareNext());
    EXPECT_EQ(made, "1") << "the waited-for clip goes first, a slice at a time";
    ClipWarmup::PrepareNext();
    ClipWarmup::PrepareNext();
    EXPECT_EQ(made, "12m");
    EXPECT_TRUE(music->ready());
    // Play is not called again: the source stayed in its playing state through the silence.
    mixer.Render(heard.data(), static_cast<int>(heard.size()));
    EXPECT_NE(heard[100], 0.0f) << "plays once made";
    ClipWarmup::PrepareNext();
    EXPECT_EQ(made, "12me");
}

TEST(ClipWarmupTest, ATrackSwitchedAwayFromBeforeItIsMadeIsNeverMade) {
    while (ClipWarmup::PrepareNext()) {
    }
    std::string made;
    auto track = [&made](char name) {
        // Only the slice leaves a letter, so an 'n' in the record would mean that work on the
        // first track had begun.
        return AudioClip::InSlices({[&made, name] { made += name; }},
                                   [] { return std::vector<float>(100, 0.1f); });
    };
    auto everyDay = track('n'), december = track('d');
    AudioMixer mixer;
    std::shared_ptr<AudioSource> music = mixer.CreateSource(MixerGroup::Music);
    music->SetClip(everyDay);
    music->Play();
    // This test still holds everyDay, so it is not skipped for having been freed. It stays unmade
    // because no source waits for it any more.
    music->SetClip(december);
    music->Play();
    while (ClipWarmup::PrepareNext()) {
    }
    EXPECT_EQ(made, "d");
    EXPECT_FALSE(everyDay->ready());
}

using ClipWarmupFrameTest = testing::EngineTest;

// The frame a scene comes is followed by its first frame: no warm-up may delay it.
TEST_F(ClipWarmupFrameTest, AFrameThatBringsASceneLeavesTheWarmUpForTheNext) {
    while (ClipWarmup::PrepareNext()) {
    }
    bool made = false;
    auto clip = AudioClip::Deferred([&made] {
        made = true;
        return std::vector<float>(10, 0.5f);
    });
    ClipWarmup::Queue(clip);
    SceneManager::Register("warmupNext", [] {});
    SceneManager::LoadScene("warmupNext");
    // The first frame brings the scene and leaves the queued clip alone; the second has no scene
    // to bring and makes it.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene(), "warmupNext");
    EXPECT_FALSE(made);
    Frames(1);
    EXPECT_TRUE(made);
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
