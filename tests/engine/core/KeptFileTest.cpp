/*
 * Checks how a saved file is loaded, replaced and backed up. The fixture hands KeptFile a clock
 * and a writer that read its own fields, so a test can move time, count writes or make them fail
 * after the KeptFile is built. Tests put files on disk directly, load through KeptFile, which
 * decides what is readable by calling the given reader, and then write. Loading first matters: it
 * tells KeptFile whether the file at the path is good enough to back up.
 */
#include "engine/core/KeptFile.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "tests/engine/core/FileFolderTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;
using testing::Text;

// A readable file here is one that starts with "good".
class KeptFileTest : public testing::FileFolderTest {
  protected:
    // The lambdas hold a pointer to the fixture, so the returned KeptFile must not outlive it. Two
    // KeptFiles made in one test share the same clock and write count.
    KeptFile Kept() {
        KeptFile::Options options;
        options.clock = [this] { return now_; };
        options.writer = [this](const fs::path& path, std::span<const std::byte> bytes) {
            // Counted before the failure check, so failed attempts count too.
            ++writes_;
            if (failing_) {
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
            }
            AtomicFile::Write(path, bytes);
        };
        return KeptFile(path_, std::move(options));
    }

    KeptFile::Loaded Load(KeptFile& file) {
        // Cleared so that an empty read_ after a load means no file was accepted.
        read_.clear();
        return file.Load([this](std::span<const std::byte> bytes) {
            std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test.
            if (text.rfind("good", 0) != 0) {
                throw std::runtime_error("not a save");
            }
            read_ = text;
        });
    }

    // Goes round the KeptFile writer, so files set up this way leave writes_ unchanged and are not
    // hit by failing_.
    void Put(const fs::path& path, std::string_view text) { AtomicFile::Write(path, Bytes(text)); }
    std::string Backup(int number) const { return path_.string() + "." + std::to_string(number); }

    double now_ = 0;
    int writes_ = 0;
    bool failing_ = false;
    std::string read_;
};

TEST_F(KeptFileTest, KeepsTheLastThreeGoodFilesAtMostOneIntervalApart) {
    Put(path_, "good 0");
    KeptFile file = Kept();
    Load(file);
    struct Step {
        double at;
        const char* written;
        std::vector<std::string> backups;  // .1 first
    };
    // Times are in seconds. At 599 the last backup is too recent, so "good 1" is replaced without
    // being kept. At 600 "good 2" becomes .1 and "good 0" moves to .2. At 1900 a fourth backup
    // would be needed, so "good 0", the oldest, drops out.
    const Step steps[] = {
        {0, "good 1", {"good 0"}},  // the first save of a run keeps the file it replaces
        {599, "good 2", {"good 0"}},
        {600, "good 3", {"good 2", "good 0"}},
        {1300, "good 4", {"good 3", "good 2", "good 0"}},
        {1900, "good 5", {"good 4", "good 3", "good 2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.written);
        now_ = step.at;
        file.Write(Bytes(step.written));
        EXPECT_EQ(Text(path_), step.written);
        for (std::size_t i = 0; i < step.backups.size(); ++i) {
            EXPECT_EQ(Text(Backup(static_cast<int>(i) + 1)), step.backups[i]);
        }
        // Looks one number past the expected list, which for the last step means there is no .4.
        EXPECT_FALSE(fs::exists(Backup(static_cast<int>(step.backups.size()) + 1)));
    }
}

TEST_F(KeptFileTest, AFirstLaunchHasNothingToBackUpAndSameBytesAreNotWrittenAgain) {
    KeptFile file = Kept();
    EXPECT_EQ(Load(file).source, KeptFile::Source::Nothing);
    EXPECT_FALSE(file.HasGoodFile());
    file.Write(Bytes("good new"));
    file.Write(Bytes("good new"));
    EXPECT_EQ(writes_, 1);
    EXPECT_TRUE(file.HasGoodFile());
    EXPECT_FALSE(fs::exists(Backup(1)));

    // A second KeptFile on the same path stands for the next launch. It knows the current bytes
    // only from its load, and that must be enough to skip an equal write.
    KeptFile next = Kept();
    Load(next);
    next.Write(Bytes("good new"));
    EXPECT_EQ(writes_, 1) << "a file read as it is needs no write";
}

TEST_F(KeptFileTest, AnUnreadableFileIsSetAsideAndTheNewestReadableBackupIsRead) {
    Put(path_, "broken");
    Put(Backup(1), "also broken");
    Put(Backup(2), "good older");
    Put(Backup(3), "good oldest");
    KeptFile file = Kept();
    const KeptFile::Loaded loaded = Load(file);
    EXPECT_EQ(loaded.source, KeptFile::Source::Backup);
    EXPECT_EQ(loaded.backup, Backup(2));
    EXPECT_EQ(read_, "good older");
    EXPECT_TRUE(loaded.unreadable);
    EXPECT_EQ(loaded.why, "not a save");
    ASSERT_TRUE(loaded.keptAs);
    EXPECT_EQ(Text(*loaded.keptAs), "broken");
    // The data came from a backup and the broken file was moved away, so there is no good file at
    // the path itself.
    EXPECT_FALSE(file.HasGoodFile());

    file.Write(Bytes("good again"));
    EXPECT_EQ(Text(path_), "good again");
    EXPECT_EQ(Text(Backup(2)), "good older") << "no good file was replaced, so none is backed up";
}

// Each write has a temporary file of its own, so one left by a kill mid-write is never
// reused: the next launch clears it away.
TEST_F(KeptFileTest, ALoadRemovesTemporaryFilesThatKilledWritersLeft) {
    Put(path_, "good");
    Put(Backup(1), "good older");
    const fs::path left[] = {path_.string() + ".tmp-4242-0", Backup(0) + ".tmp-4242-1"};
    for (const fs::path& temporary : left) {
        // Written with a plain stream because AtomicFile would make a temporary file of its own.
        // The stream is closed at the end of the statement, before the load looks for leftovers.
        std::ofstream(temporary) << "half a sa";
    }
    KeptFile file = Kept();
    Load(file);
    for (const fs::path& temporary : left) {
        EXPECT_FALSE(fs::exists(temporary)) << temporary;
    }
    EXPECT_EQ(Text(path_), "good");
    EXPECT_EQ(Text(Backup(1)), "good older");
}

TEST_F(KeptFileTest, WithNoReadableBackupNothingIsRead) {
    Put(path_, "broken");
    Put(Backup(1), "broken too");
    KeptFile file = Kept();
    const KeptFile::Loaded loaded = Load(file);
    EXPECT_EQ(loaded.source, KeptFile::Source::Nothing);
    EXPECT_TRUE(loaded.unreadable);
    EXPECT_EQ(read_, "");
}

TEST_F(KeptFileTest, AFailedWriteLeavesTheOldFileAndTheNextOneTriesAgain) {
    Put(path_, "good old");
    KeptFile file = Kept();
    Load(file);
    failing_ = true;
    EXPECT_THROW(file.Write(Bytes("good new")), std::system_error);
    EXPECT_EQ(Text(path_), "good old");
    EXPECT_TRUE(file.HasGoodFile());
    failing_ = false;
    // The same bytes as in the failed attempt. If KeptFile remembered them as written before the
    // writer succeeded, it would skip this write as a repeat and the old file would stay.
    file.Write(Bytes("good new"));
    EXPECT_EQ(Text(path_), "good new");
}

// A name one step from the longest the folder takes leaves no room for ".unreadable-1":
// neither a hard link nor a rename can set the file aside, whoever runs the test.
TEST_F(KeptFileTest, AnUnreadableFileThatCannotBeMovedIsLeftAloneAndNeverWrittenOver) {
    // The name has 251 characters and ".unreadable-1" adds 13, which makes 264 against the usual
    // limit of 255. It must be set before Kept(), which passes path_ on.
    path_ = folder_ / (std::string(247, 'x') + ".dat");
    std::ofstream(path_) << "broken";  // too long a name for a temporary file beside it
    KeptFile file = Kept();
    const KeptFile::Loaded loaded = Load(file);
    EXPECT_TRUE(loaded.unreadable);
    EXPECT_FALSE(loaded.keptAs);
    EXPECT_NE(loaded.notMoved, "");
    // failing_ is off and writes_ stays 0, so the refusal comes from KeptFile before its writer is
    // called. Writing would destroy the only copy of the unreadable data.
    EXPECT_THROW(file.Write(Bytes("good new")), std::system_error);
    EXPECT_EQ(Text(path_), "broken");
    EXPECT_EQ(writes_, 0);
}

}  // namespace
}  // namespace engine
