#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/LogCapture.h"
#include "tests/game/GameSession.h"
#include "tests/game/save/FloodedStream.h"

namespace game {
namespace {

class HostileSaveTest : public testing::GameSession {
  protected:
    // A first-run save whose glimbos hold `words` 32-bit words. No writer makes such a
    // number, so the words go in by hand, in place of those of 2^64 (0, 0, 1).
    static std::vector<std::byte> SaveWithWideGlimbos(std::size_t words) {
        Season3Save save = FirstRunSave();
        save.glimbos = engine::BigInteger(1) << 64;
        std::vector<std::byte> bytes = WriteSeason3(save);
        const std::uint8_t kThreeWords[] = {3, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        const auto at =
            std::search(bytes.begin(), bytes.end(), std::begin(kThreeWords), std::end(kThreeWords),
                        [](std::byte a, std::uint8_t b) { return a == std::byte{b}; });
        EXPECT_NE(at, bytes.end());
        const auto length = static_cast<std::uint32_t>(words);
        std::memcpy(&*at, &length, 4);  // little-endian, as the file is
        bytes.insert(at + std::size(kThreeWords), (words - 3) * 4, std::byte{0xFF});
        return bytes;
    }

    // Files set aside beside the save; its backups (".1" to ".3"), the settings, the season-2
    // file, the folder's lock and the game-services profile are not among them.
    std::vector<std::filesystem::path> OtherFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
            const std::string name = entry.path().filename().string();
            const std::string stem = "tappolo_SES03.dat.";  // backups add one digit to it
            const bool backup = name.size() == stem.size() + 1 && name.starts_with(stem);
            const bool services = name.starts_with("gameservices.json");
            const bool season2 = name.starts_with("tappolo_standard_season2.dat");
            const bool kept = name == "tappolo_SES03.dat" || name == "settings.json" ||
                              name == "game.lock" || backup || services || season2;
            if (!kept) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

// Text for a megabyte-wide number takes minutes: the game must not even start to make it.
// A fault here shows as a test that never ends.
TEST_F(HostileSaveTest, AMegabyteNumberIsRefusedAndTheFileSetAside) {
    const std::vector<std::byte> hostile = SaveWithWideGlimbos(1 << 18);
    engine::AtomicFile::Write(SavePath(), hostile);
    auto result = Play("frames 2\nvar glimboReader\n");
    EXPECT_EQ(result.output, "glimboReader: 0\n");
    EXPECT_EQ(ReadSave().glimbos, 0) << "the game goes on from a new save";
    const auto kept = OtherFiles();
    ASSERT_EQ(kept.size(), 1u) << "the unreadable file is kept aside";
    EXPECT_EQ(engine::AtomicFile::Read(kept.front()), hostile);
}

// Millions of tiny records took seconds and gigabytes before the file was refused, at every
// launch. Now the reader stops where a real save would have ended, or before it reads at all.
TEST_F(HostileSaveTest, AFloodOfRecordsIsRefusedEarlyAndTheFileSetAside) {
    const struct {
        const char* what;
        std::vector<std::byte> bytes;
        const char* logged;
    } kCases[] = {
        {"a mebibyte of records", testing::FloodedStream(175000), "more than 8192 records"},
        {"past what a save may take", testing::FloodedStream(700000), "too large to read"},
    };
    for (const auto& flood : kCases) {
        SCOPED_TRACE(flood.what);
        for (const auto& kept : OtherFiles()) {
            std::filesystem::remove(kept);
        }
        engine::AtomicFile::Write(SavePath(), flood.bytes);
        engine::LogCapture log;
        auto result = Play("frames 2\nvar glimboReader\n");
        EXPECT_EQ(result.output, "glimboReader: 0\n");
        EXPECT_TRUE(log.Contains(flood.logged));
        const auto kept = OtherFiles();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::AtomicFile::Read(kept.front()), flood.bytes);
    }
}

TEST_F(HostileSaveTest, AnEmptyLibrarySettingIsRefusedAndTheDefaultWritten) {
    std::ofstream(dataDir_ / "settings.json") << R"({"saveLibraryName": ""})";
    engine::LogCapture log;
    Play("frames 2\n");
    EXPECT_TRUE(log.Contains("saveLibraryName")) << "a clear line in the log";
    EXPECT_EQ(ReadSave().library, kDefaultSaveLibrary);

    Play("wait 0.5\ntap glimbo 3\nwait 6\n");
    EXPECT_EQ(ReadSave().glimbos, 3) << "the next launch reads the file it wrote";
    EXPECT_TRUE(OtherFiles().empty()) << "and sets nothing aside";
}

// Copying or freeing values this deep took the stack with it at every launch.
TEST_F(HostileSaveTest, ASettingsFileNestedTooDeepIsSetAsideAndTheGamePlaysOnItsDefaults) {
    std::string deep;
    for (int i = 0; i < 60000; ++i) {
        deep += R"({"a":)";
    }
    deep += "1" + std::string(60000, '}');
    Configure(deep);
    auto result = Play("wait 0.5\ntap glimbo 2\nvar glimboReader\n");
    EXPECT_EQ(result.output, "glimboReader: 2\n");
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "settings.json"));
    std::ifstream kept(dataDir_ / "settings.json.unreadable-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), deep);
    EXPECT_EQ(ReadSave().library, kDefaultSaveLibrary) << "the defaults hold";
}

}  // namespace
}  // namespace game
