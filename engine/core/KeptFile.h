#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Time.h"

namespace engine {

// A file of the player's that must never be lost: written crash-safely, its last good
// versions kept beside it as "NAME.1" (newest) to "NAME.N" ("NAME.0" while a new one is
// written), and a file that cannot be read set aside, never overwritten, with the newest
// readable backup read in its place.
class KeptFile {
  public:
    // Writes the whole file; throws std::system_error and leaves the old one on failure.
    using Writer = std::function<void(const std::filesystem::path&, std::span<const std::byte>)>;
    // Takes the bytes in; throws when they are not a readable file.
    using Reader = std::function<void(std::span<const std::byte>)>;

    struct Options {
        int backups = 3;
        double backupIntervalSeconds = 600;
        // Game time in seconds; backups are at most one interval apart by it.
        std::function<double()> clock = &Time::unscaledTime;
        Writer writer = &AtomicFile::Write;
        // The newest backup, "NAME.1", is also kept equal to the file at every write: for a
        // small file whose every change counts, so that none, not even a first run's, is
        // kept in one file only.
        bool keepCopy = false;
        // A larger file is unreadable, refused before it is read.
        std::size_t maxSize = AtomicFile::kMaxReadSize;
    };

    enum class Source { Nothing, File, Backup };

    struct Loaded {
        Source source = Source::Nothing;
        std::filesystem::path backup;                 // the backup read, when source is Backup
        bool unreadable = false;                      // the file was there and could not be read
        std::string why;                              // what was wrong with it
        std::optional<std::filesystem::path> keptAs;  // where the unreadable file went
        std::string notMoved;  // why it could not be moved; it is then left where it is
    };

    KeptFile(std::filesystem::path path, Options options);

    // Reads the file, or when it cannot be read, sets it aside and reads the backups newest
    // first until one can be read. A missing file reads nothing and touches no backup.
    // Temporary files that a killed writer left are removed first: no other process may be
    // writing this file then.
    Loaded Load(const Reader& read);

    // Replaces the file, first copying the good file it replaces to the backups when one is
    // due (the first write of a run, then once an interval has passed). Bytes equal to the
    // file's are not written again. An unreadable file is never written over: it is set
    // aside first. Throws std::system_error when the file cannot be written; it is then as
    // it was.
    void Write(std::span<const std::byte> bytes);

    // Whether a file read or written by this run is on disk.
    bool HasGoodFile() const { return onDisk_.has_value(); }

  private:
    std::filesystem::path BackupPath(int number) const;
    bool ReadInto(const std::filesystem::path& path, const Reader& read, std::string& why);
    void SetAside(Loaded& loaded);
    void ReadNewestBackup(const Reader& read, Loaded& loaded);
    bool Unchanged(std::span<const std::byte> bytes) const;
    bool BackupDue();
    void Backup();
    void WriteCopy(std::span<const std::byte> bytes);
    bool NewestBackupHolds(std::span<const std::byte> bytes) const;
    void ShiftBackups();

    std::filesystem::path path_;
    Options options_;
    std::optional<std::vector<std::byte>> onDisk_;
    bool unreadableInPlace_ = false;
    std::optional<double> lastBackup_;
};

}  // namespace engine
