#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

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

// A saver killed at any moment leaves a file that loads as one of the saves it was writing.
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

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 500);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int kill = 0; kill < 2000; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned n = 0;; ++n) {
                AtomicFile::Write(path, n % 2 == 0 ? secondBytes : firstBytes);
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        game::Season3Save loaded;
        try {
            loaded = game::ReadSeason3(AtomicFile::Read(path));
        } catch (const std::exception& error) {
            FAIL() << "after kill " << kill << ": " << error.what();
        }
        ASSERT_TRUE(loaded == first || loaded == second) << "after kill " << kill;
        (loaded == first ? sawFirst : sawSecond)++;
    }
    fs::remove_all(folder);
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
}

}  // namespace
}  // namespace engine
