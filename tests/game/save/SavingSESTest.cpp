/*
 * Plays short scripted sessions against real save files and checks what each session leaves on
 * disk and tells the player. A test seeds a file, or damages one, before the session starts, since
 * the game loads it at launch; the script then taps and waits, and the file is read back
 * afterwards. The first group covers loading, restarts, unreadable files and backups. The second
 * puts a counting writer that can fail between the saver and the disk, to check that refused
 * writes cost neither the save nor its backups.
 */
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "engine/core/LogCapture.h"
#include "game/save/SavingSES.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

class SavingSESTest : public testing::GameSession {
  protected:
    // Returns the raw file content, so a comparison covers every byte and not just the values a
    // reader would extract. Binary mode keeps line-ending translation out of it. A file that
    // cannot be opened gives an empty string, not an error.
    std::string Bytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SavingSESTest, FirstLaunchWritesTheNewSaveValuesWithEveryShopItem) {
    Play("frames 2\n");
    // The whole record is compared, so a single member that differs from the first-run values
    // fails the test, not just the flag set below.
    Season3Save expected = FirstRunSave();
    expected.displayedWelcome = true;  // the main scene has greeted the player and saved
    EXPECT_EQ(ReadSave(), expected);
}

TEST_F(SavingSESTest, SavingTwiceInARowGivesIdenticalFiles) {
    Play("wait 0.5\ntap glimbo 3\n");
    std::string first = Bytes(SavePath());
    Play("frames 1\n");  // loads, then saves the same state again
    EXPECT_EQ(Bytes(SavePath()), first);
}

TEST_F(SavingSESTest, CabinetStateAndCoolDownSurviveARestart) {
    SeedSave([](Season3Save& save) {
        auto& jack = testing::Item(save, "GlimboJack");
        // The reference matters: a copy would leave the seeded record unchanged.
        jack.ItemLevel = 3;
        jack.Unlocked = true;
        jack.ACTimer = 321.5f;
        jack.ACTime = 600;
    });
    Play("wait 0.5\n");
    Season3Save save = ReadSave();
    const auto& jack = testing::Item(save, "GlimboJack");
    EXPECT_EQ(jack.ItemLevel, 3);
    EXPECT_TRUE(jack.Unlocked);
    // The tolerance equals the half second played, so a timer reset to 0 or to the full 600 fails.
    EXPECT_NEAR(jack.ACTimer, 321.5f, 0.5f) << "counted on for the half second in the main scene";
}

TEST_F(SavingSESTest, ARecordWhoseItemNoLongerExistsIsSkipped) {
    // Renaming the record leaves the file with an unknown DoubleXP and no X2XP at all, so one seed
    // covers both a stray record and a missing one.
    SeedSave([](Season3Save& save) { testing::Item(save, "X2XP").ItemName = "DoubleXP"; });
    Play("wait 0.5\n");
    Season3Save save = ReadSave();
    EXPECT_EQ(testing::Item(save, "X2XP").ItemLevel, 1) << "keeps its current values";
    // Looking up an unknown name throws, which shows the stray record was not carried into the new
    // file.
    EXPECT_THROW(testing::Item(save, "DoubleXP"), std::out_of_range);
}

// What the main scene shows first and second: the welcome, then what the saver has to say.
const std::string kToldAfterWelcome =
    "wait 0.5\ntap glimbo\nvar glimboReader\ntap SkipNotification\nprint notificationMSG\nwait "
    "5.5\n";

TEST_F(SavingSESTest, AnUnreadableFileIsKeptAsideAndTheGameStartsAsAFirstLaunch) {
    SeedSave([](Season3Save& save) { testing::Item(save, "GlimboJack").ACTime = 60; });
    {
        // Opening truncates the seeded save, and the enclosing block closes the stream, so the
        // text is on disk before the game launches.
        std::ofstream garbage(SavePath(), std::ios::binary);
        garbage << "not a save file at all";
    }
    // Must exist before the session starts, because the error is logged while the save loads.
    engine::LogCapture log;
    auto result = Play(kToldAfterWelcome);
    EXPECT_EQ(result.output,
              "glimboReader: 1\nnotificationMSG: Your old save could not be read. It is kept "
              "aside; a fresh game begins.\n");
    std::filesystem::path kept = dataDir_ / "tappolo_SES03.dat.unreadable-1";
    EXPECT_EQ(Bytes(kept), "not a save file at all") << "the damaged file is never overwritten";
    Season3Save expected = FirstRunSave();
    expected.displayedWelcome = true;
    expected.glimbos = 1;
    expected.xp = 1;
    expected.x423ewedw = 1;  // the balance the save loop sent once signed in
    EXPECT_EQ(ReadSave(), expected) << "cabinets cool down for 720 s, as on a first launch";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(SavingSESTest, AnUnreadableFileComesBackFromTheNewestReadableBackup) {
    const std::string backup = SavePath().string();
    SeedSave([](Season3Save& save) { save.glimbos = 300; });
    // Seeding writes to the save's own path, so each backup is made there and then moved away. The
    // older one, with 300, becomes .2 and the newer one, with 500, becomes .1.
    std::filesystem::rename(SavePath(), backup + ".2");
    SeedSave([](Season3Save& save) {
        save.glimbos = 500;
        testing::Item(save, "GlimboJack").Unlocked = true;
    });
    std::filesystem::rename(SavePath(), backup + ".1");
    {
        std::ofstream garbage(SavePath(), std::ios::binary);
        garbage << "torn";
    }
    auto result = Play(kToldAfterWelcome);
    // The tap adds one to the balance loaded: 501 means .1 was chosen, where .2 would have given
    // 301.
    EXPECT_EQ(result.output,
              "glimboReader: 501\nnotificationMSG: Your save could not be read. It is kept aside; "
              "your game goes on from its latest backup.\n");
    EXPECT_EQ(Bytes(dataDir_ / "tappolo_SES03.dat.unreadable-1"), "torn");
    Season3Save save = ReadSave();
    EXPECT_EQ(save.glimbos, 501);
    EXPECT_TRUE(testing::Item(save, "GlimboJack").Unlocked);
    EXPECT_EQ(ReadSeason3(engine::AtomicFile::Read(backup + ".2")).glimbos, 300)
        << "the backups are still there";
}

TEST_F(SavingSESTest, TheFirstSaveOfARunKeepsTheFileItReplacesAsABackup) {
    SeedSave([](Season3Save& save) {
        save.glimbos = 70;
        save.displayedWelcome = true;
    });
    // Taken before the session, which replaces this file.
    const std::string before = Bytes(SavePath());
    Play("wait 0.5\ntap glimbo 3\nwait 6\n");
    EXPECT_EQ(Bytes(SavePath().string() + ".1"), before);
    // The 70 seeded plus three taps.
    EXPECT_EQ(ReadSave().glimbos, 73);
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".2"))
        << "the next backup waits ten minutes";
}

TEST_F(SavingSESTest, AFileReadUnderAnotherLibraryNameIsWrittenUnderOurs) {
    SeedSave([](Season3Save& save) {
        save.library = "OtherBuild, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
        save.glimbos = 9;
    });
    Play("wait 0.5\n");
    Season3Save save = ReadSave();
    EXPECT_EQ(save.library, kDefaultSaveLibrary);
    EXPECT_EQ(save.glimbos, 9);
}

// The saver writes through a disk the test controls: every write is counted, and fails as a
// full disk does (also for a test run by root) while `failures_` lasts.
class SaveDiskTest : public SavingSESTest {
  protected:
    void SetUp() override {
        SavingSESTest::SetUp();
        // The writer is static and this lambda holds the fixture's pointer, so TearDown has to put
        // the real one back before the fixture is gone.
        SavingSES::writer = [this](const std::filesystem::path& path,
                                   std::span<const std::byte> bytes) {
            // Counted before the failure check, so refused writes count too.
            ++attempts_;
            // With savesOnly_ set, a backup's write passes through and uses up none of the
            // failures.
            if (failures_ > 0 && (!savesOnly_ || path == SavePath())) {
                --failures_;
                // Thrown before anything is written, so the files on disk stay untouched.
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
            }
            engine::AtomicFile::Write(path, bytes);
        };
    }
    void TearDown() override { SavingSES::writer = &engine::AtomicFile::Write; }

    // Three launches with a tap each.
    void ThreeLaunches() {
        for (int launch = 0; launch < 3; ++launch) {
            Play("wait 0.5\ntap glimbo\nwait 6\n");
        }
    }
    // Backup N of the save, holding `glimbos`.
    void SeedBackup(int number, int glimbos) {
        // This overwrites the current save and then moves it away, so backups must be seeded
        // before the save itself.
        SeedSave([glimbos](Season3Save& save) { save.glimbos = glimbos; });
        std::filesystem::rename(SavePath(), Backup(number));
    }
    std::string Backup(int number) const {
        return SavePath().string() + "." + std::to_string(number);
    }
    engine::BigInteger BackupGlimbos(int number) const {
        return ReadSeason3(engine::AtomicFile::Read(Backup(number))).glimbos;
    }

    // Failures are counted down, so this only has to exceed the writes one test attempts.
    static constexpr int kAlways = 1000;
    int failures_ = 0;
    bool savesOnly_ = false;  // the failures hit the save, not its backups
    int attempts_ = 0;
};

// A full disk took the newest backup away at every launch: the older ones had moved up
// before the new one failed to be written.
TEST_F(SaveDiskTest, AFullDiskKeepsEveryBackup) {
    SeedBackup(1, 9);
    SeedBackup(2, 8);
    SeedSave([](Season3Save& save) { save.glimbos = 10; });
    failures_ = kAlways;
    ThreeLaunches();
    EXPECT_EQ(ReadSave().glimbos, 10);
    EXPECT_EQ(BackupGlimbos(1), 9);
    EXPECT_EQ(BackupGlimbos(2), 8);
    // Moving the backups up before the failed write would have left the 8 here.
    EXPECT_FALSE(std::filesystem::exists(Backup(3)));
}

// Where a save cannot be written but a backup can, every launch backed up the same file
// until the backups held nothing older.
TEST_F(SaveDiskTest, ASaveThatKeepsFailingDoesNotPushOutTheOlderBackups) {
    SeedBackup(1, 9);
    SeedBackup(2, 8);
    SeedBackup(3, 7);
    SeedSave([](Season3Save& save) { save.glimbos = 10; });
    failures_ = kAlways;
    savesOnly_ = true;
    ThreeLaunches();
    EXPECT_EQ(ReadSave().glimbos, 10);
    // Three launches moved the backups up once: 10 entered, 9 and 8 each went one place up and 7
    // dropped out. A backup at every launch would have left 10 in all three.
    EXPECT_EQ(BackupGlimbos(1), 10);
    EXPECT_EQ(BackupGlimbos(2), 9);
    EXPECT_EQ(BackupGlimbos(3), 8);
}

// The music toggle's own text follows; no second word of the failure comes after it.
const std::string kToldOnce =
    "wait 0.5\ntap glimbo 2\ntap SkipNotification\nprint notificationMSG\ntap "
    "OpenMenu:settings\nwait 0.6\ntap SkipNotification\ntap MusicToggle\nwait 12\nprint "
    "notificationMSG\n";

TEST_F(SaveDiskTest, AFailingDiskIsToldOnceAndTheOldFileStaysAsItWas) {
    failures_ = kAlways;
    SeedSave([](Season3Save& save) { save.glimbos = 42; });
    const std::string before = Bytes(SavePath());
    auto result = Play(kToldOnce);
    // The second print would show the failure text again if it were told twice.
    EXPECT_EQ(result.output,
              "notificationMSG: The game could not be saved. Your last save is kept as it was; "
              "the game keeps trying.\nnotificationMSG: Music off\n");
    EXPECT_EQ(Bytes(SavePath()), before);
    EXPECT_GE(attempts_, 4) << "every save tries again";
}

TEST_F(SaveDiskTest, WithNoSaveYetAFailingDiskClaimsNoOldSave) {
    failures_ = kAlways;
    auto result = Play(kToldOnce);
    // The text differs from the previous test's because there is no earlier save to speak of.
    EXPECT_EQ(result.output,
              "notificationMSG: The game could not be saved. It keeps trying.\nnotificationMSG: "
              "Music off\n");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveDiskTest, TheGameKeepsTryingUntilTheDiskTakesTheSave) {
    failures_ = 2;
    Play("wait 0.5\ntap glimbo 5\nwait 6\n");
    // Refused writes lose no progress: all five taps are in the write that finally succeeds.
    EXPECT_EQ(ReadSave().glimbos, 5);
}

TEST_F(SaveDiskTest, AFirstLaunchWritesTheSaveOnce) {
    Play("wait 1\n");
    // Backups go through the same writer, so one attempt also means none was made, and the welcome
    // flag was already in that single write.
    EXPECT_EQ(attempts_, 1);
    EXPECT_TRUE(ReadSave().displayedWelcome);
}

}  // namespace
}  // namespace game
