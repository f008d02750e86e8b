/*
 * Checks a file that is written over in place, with a side copy to recover from when a write is
 * cut short. Tests write through InPlaceFile, then change the main file, side copy or backup
 * directly to imitate a kill, a move or a deletion. Loading again shows which copy wins: the main
 * file, then the side copy, then the numbered backup. Flushing is driven by a fake clock, so no
 * test waits.
 */
#include "engine/core/InPlaceFile.h"

#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "engine/core/AtomicFile.h"
#include "tests/engine/core/FileFolderTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;
using testing::Text;

// Replacing a file by rename gives the path a different inode, while writing into it keeps the
// same one, so comparing inodes tells the two apart.
ino_t Inode(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

// A readable file here is a "good" line and nothing else.
class InPlaceFileTest : public testing::FileFolderTest {
  protected:
    KeptFile::Loaded Load(InPlaceFile& file) {
        return file.Load([this](std::span<const std::byte> bytes) {
            std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // Checking both ends catches a torn write: "good n" starts well but lacks the newline.
            // The exception is how the reader tells Load that the bytes are unusable.
            if (!text.starts_with("good") || !text.ends_with("\n")) {
                throw std::runtime_error("not a good file");
            }
            read_ = text;
        });
    }

    std::string read_;
};

TEST_F(InPlaceFileTest, WritesOverTheFileInPlaceAfterASideCopy) {
    InPlaceFile file(path_, {});
    file.Write(Bytes("good and long\n"));
    const ino_t inode = Inode(path_);
    // Five bytes replace fourteen. Without cutting the file to length it would read "good\nand
    // long\n", which the reader above would accept, so the whole text is compared.
    file.Write(Bytes("good\n"));
    file.Flush();
    EXPECT_EQ(Text(path_), "good\n") << "a shorter record leaves nothing behind";
    EXPECT_EQ(Text(file.sidePath()), "good\n");
    EXPECT_EQ(Inode(path_), inode) << "the same file, written over";
}

TEST_F(InPlaceFileTest, AFileMovedOrDeletedMeanwhileIsNeverWrittenThrough) {
    InPlaceFile file(path_, {});
    file.Write(Bytes("good 1\n"));
    // An open handle follows a renamed file, so a write that trusted it would change "elsewhere"
    // instead of creating a new file at path_.
    fs::rename(path_, folder_ / "elsewhere");
    file.Write(Bytes("good 2\n"));
    EXPECT_EQ(Text(folder_ / "elsewhere"), "good 1\n");
    EXPECT_EQ(Text(path_), "good 2\n");
    fs::remove(path_);
    file.Write(Bytes("good 3\n"));
    EXPECT_EQ(Text(path_), "good 3\n");
}

// A kill while the file itself was written: the side copy holds that write whole, newer than
// any backup.
TEST_F(InPlaceFileTest, AFileCutShortIsReadFromItsSideCopy) {
    {
        // The block ends this object's life before the files are changed by hand below.
        InPlaceFile file(path_, {});
        file.Write(Bytes("good old\n"));
    }
    AtomicFile::Write(path_.string() + ".1", Bytes("good backup\n"));
    AtomicFile::Write(path_.string() + ".next", Bytes("good new\n"));
    AtomicFile::Write(path_, Bytes("good n"));
    InPlaceFile file(path_, {});
    const KeptFile::Loaded loaded = Load(file);
    EXPECT_EQ(read_, "good new\n");
    // This flag speaks of the main file, so it is set even though the side copy supplied the data.
    EXPECT_TRUE(loaded.unreadable);
    EXPECT_EQ(loaded.source, KeptFile::Source::Backup);
    EXPECT_EQ(loaded.backup, file.sidePath());
    ASSERT_TRUE(loaded.keptAs);
    EXPECT_EQ(Text(*loaded.keptAs), "good n");

    // The reader still holds "good new" from the load above, so finding "good backup" proves a
    // fresh read.
    AtomicFile::Write(file.sidePath(), Bytes("torn to"));
    AtomicFile::Write(path_, Bytes("torn too"));
    Load(file);
    EXPECT_EQ(read_, "good backup\n") << "with both cut short, the newest backup";
}

// Taps every frame reach the disk once a second, never each; an idle file is not flushed.
TEST_F(InPlaceFileTest, WritesReachTheDiskAtMostOnceAFlushInterval) {
    double now = 0;
    KeptFile::Options options;
    options.clock = [&now] { return now; };
    InPlaceFile file(path_, std::move(options), 1.0);
    std::vector<double> flushedAt;
    // 150 frames make 2.5 seconds. The interval runs from time 0, so flushes fall on frames 60 and
    // 120, and the writes of frames 121 to 150 stay pending until the next check.
    for (int frame = 1; frame <= 150; ++frame) {
        now = frame / 60.0;
        file.Write(Bytes("good " + std::to_string(frame) + "\n"));
        if (file.FlushWhenDue()) {
            flushedAt.push_back(now);
        }
    }
    EXPECT_EQ(flushedAt, (std::vector<double>{1.0, 2.0}));
    now = 9;
    EXPECT_TRUE(file.FlushWhenDue()) << "the last half second's writes, once the taps stop";
    now = 20;
    EXPECT_FALSE(file.FlushWhenDue()) << "nothing written since";
}

TEST_F(InPlaceFileTest, AMissingFileIsANewGameWhateverTheSideCopySays) {
    // Only the side copy exists here. Loading it would bring back a game whose main file was
    // deleted.
    AtomicFile::Write(path_.string() + ".next", Bytes("good old game\n"));
    InPlaceFile file(path_, {});
    EXPECT_EQ(Load(file).source, KeptFile::Source::Nothing);
}

}  // namespace
}  // namespace engine
