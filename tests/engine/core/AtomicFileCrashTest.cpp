#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "game/save/Season3SaveNrbf.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

game::Season3Save SaveWithItems(int items, const char* glimbos) {
    game::Season3Save save = game::NewSeason3Save();
    save.glimbos = engine::BigInteger(glimbos);
    for (int i = 0; i < items; ++i) {
        save.shopItemDatas->push_back(
            game::ShoppingItemSaveData{"Item" + std::to_string(i), i, 1000, -1, 650, false, false});
    }
    return save;
}

pid_t StartSaver(const fs::path& path, const std::vector<std::byte>& a,
                 const std::vector<std::byte>& b) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (unsigned n = 0;; ++n) {
            AtomicFile::Write(path, n % 2 == 0 ? a : b);
        }
    }
    return child;
}

// A saver killed at any moment leaves a file that loads as one of the saves it was writing.
// Stopping the saver shows the file as a kill at that instant would leave it (a killed
// process runs nothing more), without forking anew each time; every few stops it is really
// killed, so a fresh saver also meets what a dead one left behind.
TEST(AtomicFileCrashTest, KilledSaverAlwaysLeavesAWholeSave) {
    const fs::path folder =
        (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("glimbo-crash-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path path = folder / "tappolo_SES03.dat";
    const game::Season3Save first = SaveWithItems(3, "12345");
    const game::Season3Save second = SaveWithItems(9, "123456789012345678901234567890");
    const auto firstBytes = game::WriteSeason3(first);
    const auto secondBytes = game::WriteSeason3(second);
    AtomicFile::Write(path, firstBytes);

    constexpr int kStopsPerKill = 20;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 500);
    int sawFirst = 0;
    int sawSecond = 0;
    pid_t saver = -1;
    for (int stop = 0; stop < 2000; ++stop) {
        if (saver < 0) {
            saver = StartSaver(path, secondBytes, firstBytes);
            ASSERT_GE(saver, 0);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        const bool killing = stop % kStopsPerKill == kStopsPerKill - 1;
        ::kill(saver, killing ? SIGKILL : SIGSTOP);
        int status = 0;
        ::waitpid(saver, &status, killing ? 0 : WUNTRACED);

        game::Season3Save loaded;
        try {
            loaded = game::ReadSeason3(AtomicFile::Read(path));
        } catch (const std::exception& error) {
            ::kill(saver, SIGKILL);
            FAIL() << "after stop " << stop << ": " << error.what();
        }
        if (!(loaded == first || loaded == second)) {
            ::kill(saver, SIGKILL);
            FAIL() << "after stop " << stop;
        }
        (loaded == first ? sawFirst : sawSecond)++;
        if (killing) {
            saver = -1;
        } else {
            ::kill(saver, SIGCONT);
        }
    }
    if (saver > 0) {
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
    }
    fs::remove_all(folder);
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
}

}  // namespace
}  // namespace engine
