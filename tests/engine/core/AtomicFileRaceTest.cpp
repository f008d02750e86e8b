/*
 * Forks two processes that each replace the same file 3000 times while the parent reads it until
 * both have ended. The writers report through their exit codes, since a forked child shares no
 * memory with the test's counters.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "tests/engine/core/FileFolderTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;

// Two processes saving one file at once (two copies of the game on one folder) never
// take each other's half-written file: every save succeeds and a reader only ever sees a
// whole one.
TEST(AtomicFileRaceTest, TwoWritersOfOneFileNeverTearEachOthersFiles) {
    const fs::path folder =
        (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("glimbo-race-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path path = folder / "tappolo_SES03.dat";
    // The contents differ in both letter and length, so a mixture or a file cut short equals
    // neither.
    const std::vector<std::byte> contents[] = {Bytes(std::string(40000, 'a')),
                                               Bytes(std::string(90000, 'b'))};
    // The parent may read before either child has written, and Read throws when there is no file.
    AtomicFile::Write(path, contents[0]);

    std::vector<pid_t> writers;
    for (const auto& mine : contents) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit: returning would run the rest of the test and the
        // test program a second time.
        if (child == 0) {
            int failures = 0;
            for (int n = 0; n < 3000; ++n) {
                try {
                    AtomicFile::Write(path, mine);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
            ::_exit(failures > 0 ? 1 : 0);
        }
        writers.push_back(child);
    }
    int torn = 0;
    int failed = 0;
    for (pid_t writer : writers) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the writer runs, so the parent goes on reading
        // until this writer has ended and its status is collected.
        while (::waitpid(writer, &status, WNOHANG) == 0) {
            const std::vector<std::byte> seen = AtomicFile::Read(path);
            torn += seen != contents[0] && seen != contents[1];
        }
        // A writer ended by a signal has no exit code and counts as failed too.
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    fs::remove_all(folder);
    EXPECT_EQ(failed, 0) << "writers whose saves failed";
    EXPECT_EQ(torn, 0) << "reads that saw a file neither writer wrote";
}

}  // namespace
}  // namespace engine
