#include "engine/audio/ClipWarmup.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(ClipWarmupTest, DeferredClipsAreMadeOnceWhenFirstUsedOrInTurnBetweenFrames) {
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
    for (const auto& each : {a, dropped, b, c}) {
        ClipWarmup::Queue(each);
    }
    dropped.reset();
    EXPECT_EQ(made, "") << "nothing is made before it is needed";

    EXPECT_EQ(b->FrameCount(), 20) << "a clip played first is made at once";
    EXPECT_TRUE(ClipWarmup::PrepareNext());
    EXPECT_EQ(made, "ba");
    EXPECT_TRUE(ClipWarmup::PrepareNext()) << "skips the dropped clip and the one made already";
    EXPECT_EQ(made, "bac");
    EXPECT_FALSE(ClipWarmup::PrepareNext());
    EXPECT_EQ(c->Samples().size(), 30u);
    EXPECT_FLOAT_EQ(a->Length(), 10.0f / AudioClip::kSampleRate);
    EXPECT_EQ(made, "bac") << "each is made once";
}

}  // namespace
}  // namespace engine
