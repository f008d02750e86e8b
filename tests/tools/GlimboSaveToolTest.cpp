/*
 * Runs the built glimbo-save program through the shell and judges it by exit status, output and
 * the files it leaves. Fixtures come in pairs, a binary .dat and its .json, and the tests check
 * both directions between them. The failure tests expect a one-line message and an existing save
 * left byte for byte as it was. Each test works in a temporary folder that is removed afterwards.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/game/save/SaveFixture.h"

namespace {

namespace fs = std::filesystem;
using game::testing::FixturePath;
using game::testing::ReadBytes;
using game::testing::ReadText;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class GlimboSaveToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("glimbo-save-tool-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // A fatal failure in SetUp keeps the test body from running, so a missing program is
        // reported once and plainly.
        ASSERT_TRUE(fs::exists(kTool)) << kTool << " is not built";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

    // `arguments` reaches the shell as it stands, so callers pass paths through Quote. Each run
    // leaves the files stdin, stdout and stderr in folder_, which matters to any test that counts
    // its contents.
    ToolRun Run(const std::string& arguments, const std::string& input = "") {
        const fs::path in = folder_ / "stdin";
        const fs::path out = folder_ / "stdout";
        const fs::path err = folder_ / "stderr";
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = Quote(kTool) + " " + arguments + " < " + Quote(in) + " > " +
                                    Quote(out) + " 2> " + Quote(err);
        const int status = std::system(command.c_str());
        // A run that did not exit normally gives -1, which equals no status the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
    }

    static inline const fs::path kTool = fs::path(GLIMBO_BINARY_DIR) / "glimbo-save";
    fs::path folder_;
};

const char* const kFixtures[] = {"s3-defaults",
                                 "s3-strings-non-ascii",
                                 "s3-floats-and-item-ints",
                                 "s3-shop-capacity-300-of-2",
                                 "s3-strings-shared",
                                 "s2-mixed"};

TEST_F(GlimboSaveToolTest, DumpPrintsTheFixtureJson) {
    // The copy into a std::string is what lets the name be joined to ".dat" and ".json" with +.
    for (const std::string name : kFixtures) {
        const ToolRun run = Run("dump " + Quote(FixturePath(name + ".dat")));
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        // Compared as text, not as parsed JSON, so key order and spacing are part of what dump
        // must keep.
        EXPECT_EQ(run.out, ReadText(FixturePath(name + ".json"))) << name;
    }
}

TEST_F(GlimboSaveToolTest, WriteOfTheFixtureJsonGivesItsBytes) {
    for (const std::string name : kFixtures) {
        const fs::path file = folder_ / (name + ".dat");
        const ToolRun run = Run("write " + Quote(file), ReadText(FixturePath(name + ".json")));
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(ReadBytes(file), ReadBytes(FixturePath(name + ".dat"))) << name;
    }
}

TEST_F(GlimboSaveToolTest, BadJsonLeavesTheFileUntouched) {
    const std::string good = ReadText(FixturePath("s3-defaults.json"));
    // Changes the first match in a copy of the good JSON. If `from` is not in the fixture, replace
    // throws, so a case cannot silently run on unchanged text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Nearly every row breaks one thing in JSON that is otherwise good. glimbos must be a string
    // of digits, 4294967296 is one more than 32 bits hold, and a missing field is refused just
    // like an unknown one.
    const struct {
        std::string json;
        std::string named;  // what the error message must mention
    } kCases[] = {
        {"{\"kind\": ", "parse error"},
        {"[]", "object"},
        {replaced("season3", "season4"), "kind"},
        {replaced("\"glimbos\": \"0\"", "\"glimbos\": 0"), "glimbos"},
        {replaced("\"glimbos\": \"0\"", "\"glimbos\": \"12x\""), "glimbos"},
        {replaced("\"lastNewsID\": 0", "\"lastNewsID\": 4294967296"), "lastNewsID"},
        {replaced("\"music\": true,", ""), "music"},
        {replaced("\"music\": true", "\"music\": true, \"musik\": true"), "musik"},
        {replaced("\"ItemLevel\": 1", "\"ItemLevel\": \"1\""), "shopItemDatas[0].ItemLevel"},
        {replaced("\"claimedHolidayGift\": false",
                  "\"claimedHolidayGift\": false, \"capacity\": 3"),
         "capacity"},
    };
    const fs::path file = folder_ / "tappolo_SES03.dat";
    // The target holds a different save from the one the JSON describes, so even a partial write
    // would change its bytes.
    fs::copy_file(FixturePath("s2-mixed.dat"), file);
    for (const auto& bad : kCases) {
        const ToolRun run = Run("write " + Quote(file), bad.json);
        EXPECT_EQ(run.status, 1) << bad.named;
        EXPECT_NE(run.err.find(bad.named), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
        EXPECT_EQ(ReadBytes(file), ReadBytes(FixturePath("s2-mixed.dat"))) << bad.named;
    }
    // The four are stdin, stdout, stderr and the save itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4)
        << "a temporary file was left behind";
}

TEST_F(GlimboSaveToolTest, DumpOfABadFileFailsWithOneLine) {
    const fs::path notASave = folder_ / "notes.txt";
    std::ofstream(notASave) << "hello";
    // A save cut short, a file of another kind and a path with no file must all fail alike.
    for (const fs::path& file :
         {FixturePath("s3-defaults.truncated.dat"), notASave, folder_ / "missing.dat"}) {
        const ToolRun run = Run("dump " + Quote(file));
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.out, "") << file;
        // The first newline must be the last character. With an empty message both sides would be
        // npos and equal, so the next check is what rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadText(notASave), "hello");
}

TEST_F(GlimboSaveToolTest, WrongArgumentsPrintUsage) {
    // A wrong command gives status 2, apart from the 1 that bad data gives.
    const ToolRun run = Run("load x.dat");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage"), std::string::npos);
}

}  // namespace
