#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/core/InPlaceFile.h"
#include "game/save/Season2SaveNrbf.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::optional<Season2Save> Load(engine::InPlaceFile& file) {
    std::optional<Season2Save> save;
    file.Load([&](std::span<const std::byte> bytes) { save = ReadSeason2(bytes); });
    return save;
}

// Taps for ever, each one saved as the game saves it, and tells the pipe of every save
// written; a backup every eight saves.
[[noreturn]] void TapUntilKilled(const fs::path& path, int done) {
    int saves = 0;
    engine::KeptFile::Options options;
    options.backupIntervalSeconds = 8;
    options.clock = [&saves] { return static_cast<double>(saves); };
    engine::InPlaceFile file(path, std::move(options));
    Season2Save save = Load(file).value_or(NewSeason2Save());
    for (;; ++saves) {
        ++save.glimbos;
        file.Write(WriteSeason2(save));
        [[maybe_unused]] const ssize_t told = ::write(done, &save.glimbos, sizeof save.glimbos);
    }
}

// The balance of the last save the tapper said it wrote, or `before` when it said none.
std::int32_t LastWritten(int done, std::int32_t before) {
    std::int32_t glimbos = before;
    while (::read(done, &glimbos, sizeof glimbos) == sizeof glimbos) {
    }
    return glimbos;
}

// Killed at random moments while tapping, the season-2 file (or its side copy or newest
// backup) always reads, and holds the last save written or the one being written.
TEST(Season2FileCrashTest, AKillWhileTappingLosesNothingButTheSaveInFlight) {
    const fs::path folder =
        (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("glimbo-s2-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "tappolo_standard_season2.dat";

    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delayMicros(200, 4000);
    std::int32_t glimbos = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            TapUntilKilled(path, done[1]);
        }
        ::close(done[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::int32_t written = LastWritten(done[0], glimbos);
        ::close(done[0]);

        // Only a kill before the first save ever was whole finds no file: a new game.
        engine::InPlaceFile file(path, {});
        const Season2Save loaded = Load(file).value_or(NewSeason2Save());
        ASSERT_TRUE(loaded.glimbos == written || loaded.glimbos == written + 1)
            << "after kill " << kill << ": " << loaded.glimbos << ", last written " << written;
        glimbos = loaded.glimbos;
    }
    fs::remove_all(folder);
    EXPECT_GT(glimbos, 40) << "the kills came while it tapped";
}

}  // namespace
}  // namespace game
