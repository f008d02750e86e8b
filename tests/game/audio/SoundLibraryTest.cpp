#include "game/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/audio/SoundEffects.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace game {
namespace {

using audio_measure::Frames;
using audio_measure::MeasuredHz;
using audio_measure::Peak;
using audio_measure::Rms;

// Every name the game's code asks AudioInstancer for, and the clips scenes give their own
// sources (the Glimbo's tap, the notification panel, the cabinet jingle).
const std::vector<std::string> kRequestedNames = {
    "click",        "buy",     "equip_hat",    "glimbos_added", "bounce",      "card",
    "win",          "loose",   "draw",         "robot_win",     "robot_loose", "move_chip",
    "error",        "victory", "defeat",       "firework",      "whack",       "victory_robot",
    "defeat_robot", "sliced",  "countdown",    "countdown_end", "monkey",      "special",
    "special_iap",  "tap",     "notification", "jingle",        "monkey2",     "boom",
    "boom_event",   "katana",  "wind",
};

class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsShortCleanAndAudible) {
    const auto clip = SoundLibrary::Clip(GetParam());
    ASSERT_NE(clip, nullptr);
    const std::vector<float> decoded = audio_measure::Decoded(*clip);
    const std::span<const float> samples = decoded;
    EXPECT_GE(clip->Length(), 0.02f);
    EXPECT_LE(clip->Length(), 2.0f);
    EXPECT_LE(Peak(samples), 1.0f);
    EXPECT_GE(Peak(samples), 0.3f) << "too quiet to hear over the music";
    EXPECT_GE(Rms(samples), 0.02f);
    // Starts and ends at silence: no click at either edge. A strike may rise within a
    // millisecond; the end has faded out by then.
    EXPECT_LT(Peak(samples.first(Frames(0.0002f))), 0.1f);
    EXPECT_LT(Peak(samples.last(Frames(0.001f))), 0.05f);
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
}

TEST_P(EverySound, IsBuiltOnce) {
    EXPECT_EQ(SoundLibrary::Clip(GetParam()), SoundLibrary::Clip(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(SoundLibraryTest, EverySound, ::testing::ValuesIn(kRequestedNames),
                         [](const auto& info) { return info.param; });

TEST(SoundLibraryTest, KnowsExactlyTheRequestedNames) {
    std::set<std::string> names(std::begin(kRequestedNames), std::end(kRequestedNames));
    std::set<std::string> recipes(SoundEffects::Names().begin(), SoundEffects::Names().end());
    EXPECT_EQ(names, recipes);
}

TEST(SoundLibraryTest, UnknownNamesHaveNoClip) {
    for (const char* name : {"", "Click", "clicks", "victory ", "no such sound"}) {
        EXPECT_EQ(SoundLibrary::Clip(name), nullptr) << '"' << name << '"';
    }
}

TEST(SoundLibraryTest, InstancerRowsNameEverySoundAtBasePitch) {
    const std::vector<AudiosForInstancer> rows = SoundLibrary::InstancerRows();
    ASSERT_EQ(rows.size(), SoundEffects::Names().size());
    for (const AudiosForInstancer& row : rows) {
        EXPECT_EQ(row.clip, SoundLibrary::Clip(row.audioName)) << row.audioName;
        EXPECT_FLOAT_EQ(row.pitch, 1.0f);
    }
}

// Victories climb and defeats sink: the main pitch of the opening against that of the end.
TEST(SoundLibraryTest, TunesMoveTheWayTheirNamesSay) {
    struct Case {
        const char* name;
        bool rises;
    };
    const Case cases[] = {
        {"victory", true},      {"win", true},           {"victory_robot", true},
        {"robot_win", true},    {"glimbos_added", true}, {"bounce", true},
        {"defeat", false},      {"loose", false},        {"defeat_robot", false},
        {"robot_loose", false}, {"tap", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> decoded = audio_measure::Decoded(*SoundLibrary::Clip(c.name));
        const std::span<const float> samples = decoded;
        const std::size_t audible = audio_measure::AudibleFrames(samples, 0.05f);
        const float opening = MeasuredHz(samples.first(audible / 4));
        const float ending = MeasuredHz(samples.subspan(audible / 2, audible / 2));
        // "loose" falls three semitones, a ratio of 1.19, and less once the silence between
        // its notes is counted in.
        constexpr float kClearMove = 1.1f;
        if (c.rises) {
            EXPECT_GT(ending, opening * kClearMove);
        } else {
            EXPECT_LT(ending, opening / kClearMove);
        }
    }
}

}  // namespace
}  // namespace game
