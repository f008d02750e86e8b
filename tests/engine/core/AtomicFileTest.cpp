/*
 * Checks that AtomicFile replaces a file as a whole or leaves things as they were, and that an
 * unreadable file can be put aside without losing earlier copies. The tests work on the folder and
 * path held by the FileFolderTest fixture. After a write, Names shows whether a temporary file
 * stayed behind, because it lists whatever is in the folder.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <system_error>

#include "tests/engine/core/FileFolderTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;

class AtomicFileTest : public testing::FileFolderTest {
  protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicFileTest, WritesAndReplacesLeavingNoTemporaryFile) {
    AtomicFile::Write(path_, Bytes("first"));
    AtomicFile::Write(path_, Bytes("second, longer"));
    EXPECT_EQ(AtomicFile::Read(path_), Bytes("second, longer"));
    EXPECT_EQ(Names(), std::vector<std::string>{"tappolo_SES03.dat"});
}

// A name a few characters short of the longest the folder takes leaves no room for a
// temporary file beside it.
TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileUntouched) {
    // Where names may have 255 bytes, 250 characters still make a valid file, but a temporary name
    // more than five longer does not.
    path_ = folder_ / std::string(250, 'x');
    // Written with a plain stream, because AtomicFile::Write cannot save under this name.
    std::ofstream(path_) << "old save";
    EXPECT_THROW(AtomicFile::Write(path_, Bytes("new save")), std::system_error);
    EXPECT_EQ(AtomicFile::Read(path_), Bytes("old save"));
    EXPECT_EQ(Names(), std::vector<std::string>{path_.filename().string()});
}

// A folder kept in memory (the browser's) is copied to storage when this count moves.
TEST_F(AtomicFileTest, WriteCountMovesOncePerReplacedFileAndNotOnFailure) {
    // The count runs on through the whole process, so only the difference from here says anything
    // about this test.
    const std::uint64_t before = AtomicFile::WriteCount();
    AtomicFile::Write(path_, Bytes("first"));
    AtomicFile::Write(path_, Bytes("second"));
    // A name too long to leave room for a temporary file beside it.
    EXPECT_THROW(AtomicFile::Write(folder_ / std::string(250, 'x'), Bytes("third")),
                 std::system_error);
    EXPECT_EQ(AtomicFile::WriteCount(), before + 2);
}

TEST_F(AtomicFileTest, FailedReplaceRemovesTheTemporaryFile) {
    // This makes path_ itself a folder. A temporary file beside it can still be written, and the
    // failure comes when it should take the folder's place.
    fs::create_directories(path_ / "in the way");
    try {
        AtomicFile::Write(path_, Bytes("new save"));
        FAIL() << "writing over a folder succeeded";
    } catch (const std::system_error& error) {
        // The message has to name the file that could not be saved. A catch block is used here
        // because EXPECT_THROW checks only the type.
        EXPECT_NE(std::string(error.what()).find(path_.string()), std::string::npos)
            << error.what();
    }
    // The one name left is the folder standing at path_.
    EXPECT_EQ(Names(), std::vector<std::string>{"tappolo_SES03.dat"});
}

TEST_F(AtomicFileTest, WriteIntoAMissingFolderFailsClearly) {
    // Write does not create missing parent folders.
    EXPECT_THROW(AtomicFile::Write(folder_ / "gone" / "save.dat", Bytes("x")), std::system_error);
}

TEST_F(AtomicFileTest, ReadRefusesMissingAndOversizedFiles) {
    EXPECT_THROW(AtomicFile::Read(path_), std::system_error);
    AtomicFile::Write(path_, Bytes("0123456789"));
    // The limit is inclusive: ten bytes are refused at 9 and accepted at 10.
    EXPECT_THROW(AtomicFile::Read(path_, 9), std::system_error);
    EXPECT_EQ(AtomicFile::Read(path_, 10).size(), 10u);
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    AtomicFile::Write(path_, Bytes("broken one"));
    EXPECT_EQ(AtomicFile::MoveAside(path_), fs::path(path_.string() + ".unreadable-1"));
    AtomicFile::Write(path_, Bytes("broken two"));
    // Number 1 is taken by the first copy, so the next free number is used.
    EXPECT_EQ(AtomicFile::MoveAside(path_), fs::path(path_.string() + ".unreadable-2"));

    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(AtomicFile::Read(path_.string() + ".unreadable-1"), Bytes("broken one"));
    EXPECT_EQ(AtomicFile::Read(path_.string() + ".unreadable-2"), Bytes("broken two"));
    // Both files have been moved away, so nothing is left at path_ and a third move has to fail.
    EXPECT_THROW(AtomicFile::MoveAside(path_), std::system_error);
}

// A folder takes no hard link; it is renamed instead, still past the earlier copies.
TEST_F(AtomicFileTest, MoveAsideRenamesWhatCannotBeLinked) {
    // Number 1 is taken beforehand, so the folder must get number 2 and the older copy must keep
    // its content.
    AtomicFile::Write(path_.string() + ".unreadable-1", Bytes("broken one"));
    fs::create_directories(path_ / "inside");
    EXPECT_EQ(AtomicFile::MoveAside(path_), fs::path(path_.string() + ".unreadable-2"));
    // The inner folder shows that the directory moved together with what it holds.
    EXPECT_TRUE(fs::is_directory(path_.string() + ".unreadable-2/inside"));
    EXPECT_EQ(AtomicFile::Read(path_.string() + ".unreadable-1"), Bytes("broken one"));
}

}  // namespace
}  // namespace engine
