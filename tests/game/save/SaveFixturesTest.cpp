/*
 * Runs one test for each line of the fixture manifest. A file is read by the general reader,
 * dumped as JSON and compared with its .json twin, then read again by the direct reader for its
 * season. Both the loaded save and the one rebuilt from the JSON must write the same expected
 * bytes, which ties the two formats together.
 */
#include <gtest/gtest.h>

#include "engine/serial/FormatError.h"
#include "game/save/AnySave.h"
#include "game/save/SaveJsonText.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/save/Season3Reader.h"
#include "tests/game/save/SaveFixture.h"

namespace game {
namespace {

using testing::FixturePath;
using testing::ReadBytes;
using testing::ReadText;
using testing::SaveFixture;

class SaveFixtureTest : public ::testing::TestWithParam<SaveFixture> {};

std::string DumpText(const AnySave& save) {
    return FormatSaveJson(AnySaveToJson(save));
}

// These words must match the manifest's second column.
const char* KindOf(const AnySave& save) {
    return std::holds_alternative<Season3Save>(save) ? "season3" : "season2";
}

// What the direct reader of the file's record makes of it; nothing when it leaves the file
// to the general reader.
std::optional<AnySave> ReadDirectly(const AnySave& kind, std::span<const std::byte> bytes) {
    // Only the season held in kind matters here; its values are not used.
    if (std::holds_alternative<Season3Save>(kind)) {
        return Season3Reader::Read(bytes);
    }
    return ReadSeason2Directly(bytes);
}

TEST_P(SaveFixtureTest, BehavesAsTheManifestSays) {
    const SaveFixture& fixture = GetParam();
    const auto bytes = ReadBytes(FixturePath(fixture.name + ".dat"));
    // Read before the dump-fails branch, so even a file that must be refused needs a .json beside
    // it, or ReadText throws.
    const std::string json = ReadText(FixturePath(fixture.name + ".json"));

    if (fixture.expect == "dump-fails") {
        EXPECT_THROW(ReadAnySave(bytes), engine::nrbf::FormatError);
        return;
    }
    const AnySave loaded = ReadAnySave(bytes);
    EXPECT_EQ(KindOf(loaded), fixture.kind);
    EXPECT_EQ(DumpText(loaded), json) << "dump of " << fixture.name;
    EXPECT_EQ(ReadDirectly(loaded, bytes), loaded)
        << "a file the platform wrote is read directly into its record";

    // Bytes after the end of the stream are not kept, so a trailing-ignored file must come out as
    // s3-defaults.dat, the same save without them.
    const auto expectedBytes =
        fixture.expect == "trailing-ignored" ? ReadBytes(FixturePath("s3-defaults.dat")) : bytes;
    EXPECT_EQ(WriteAnySave(loaded), expectedBytes) << "rewrite of the loaded " << fixture.name;
    const AnySave fromJson = AnySaveFromJson(ParseSaveJson(json));
    EXPECT_EQ(WriteAnySave(fromJson), expectedBytes) << "write of " << fixture.name << ".json";
    EXPECT_EQ(fromJson, loaded);
}

INSTANTIATE_TEST_SUITE_P(Manifest, SaveFixtureTest, ::testing::ValuesIn(testing::LoadManifest()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest takes only letters, digits and underscores in these
                                 // names: "s3-defaults" becomes "s3_defaults". Two fixtures that
                                 // differ only in punctuation would clash.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace game
