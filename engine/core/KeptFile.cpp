#include "engine/core/KeptFile.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

KeptFile::KeptFile(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(std::move(options)) {}

std::filesystem::path KeptFile::BackupPath(int number) const {
    fs::path backup = path_;
    backup += '.';
    backup += std::to_string(number);
    return backup;
}

KeptFile::Loaded KeptFile::Load(const Reader& read) {
    AtomicFile::RemoveLeftovers(path_);
    AtomicFile::RemoveLeftovers(BackupPath(0));
    Loaded loaded;
    onDisk_.reset();
    unreadableInPlace_ = false;
    if (!Exists(path_)) {
        return loaded;
    }
    if (ReadInto(path_, read, loaded.why)) {
        loaded.source = Source::File;
        return loaded;
    }
    loaded.unreadable = true;
    SetAside(loaded);
    ReadNewestBackup(read, loaded);
    return loaded;
}

bool KeptFile::ReadInto(const fs::path& path, const Reader& read, std::string& why) {
    try {
        std::vector<std::byte> bytes = AtomicFile::Read(path, options_.maxSize);
        read(bytes);
        if (path == path_) {
            onDisk_ = std::move(bytes);
        }
        return true;
    } catch (const std::exception& error) {
        why = error.what();
        return false;
    }
}

void KeptFile::SetAside(Loaded& loaded) {
    try {
        loaded.keptAs = AtomicFile::MoveAside(path_);
    } catch (const std::exception& error) {
        loaded.notMoved = error.what();
        unreadableInPlace_ = true;
    }
}

void KeptFile::ReadNewestBackup(const Reader& read, Loaded& loaded) {
    for (int number = 1; number <= options_.backups; ++number) {
        const fs::path backup = BackupPath(number);
        std::string why;
        if (Exists(backup) && ReadInto(backup, read, why)) {
            loaded.source = Source::Backup;
            loaded.backup = backup;
            return;
        }
        if (!why.empty()) {
            Log::Warning("The backup " + backup.string() + " cannot be read either: " + why);
        }
    }
}

void KeptFile::Write(std::span<const std::byte> bytes) {
    if (Unchanged(bytes)) {
        return;
    }
    if (unreadableInPlace_) {
        try {
            Log::Info("The unreadable file is kept as " + AtomicFile::MoveAside(path_).string());
        } catch (const std::system_error& error) {
            // Gone meanwhile: nothing is left to keep.
            if (error.code() != std::errc::no_such_file_or_directory) {
                throw;
            }
        }
        unreadableInPlace_ = false;
    }
    if (BackupDue()) {
        Backup();
    }
    options_.writer(path_, bytes);
    onDisk_.emplace(bytes.begin(), bytes.end());
    if (options_.keepCopy && options_.backups > 0) {
        WriteCopy(bytes);
    }
}

// Like any backup, a copy that cannot be written is logged and the save goes on. A backup
// due at this write has moved the copy of the file it replaced up a number first.
void KeptFile::WriteCopy(std::span<const std::byte> bytes) {
    try {
        options_.writer(BackupPath(1), bytes);
    } catch (const std::exception& error) {
        Log::Warning("Could not copy " + path_.string() + ": " + error.what());
    }
}

bool KeptFile::Unchanged(std::span<const std::byte> bytes) const {
    return onDisk_ && std::equal(bytes.begin(), bytes.end(), onDisk_->begin(), onDisk_->end()) &&
           Exists(path_);
}

// The first write of a run starts the interval, also when there is no good file to keep.
bool KeptFile::BackupDue() {
    const double now = options_.clock();
    if (lastBackup_ && now - *lastBackup_ < options_.backupIntervalSeconds) {
        return false;
    }
    lastBackup_ = now;
    return onDisk_ && options_.backups > 0;
}

// Backups are a second chance, not the save: a failure is logged and the save goes on.
// A failing disk is tried again an interval later, not at every save. The new backup is
// written whole before the older ones move up, so a full disk costs none of them, and a
// file the newest backup holds already is not kept twice.
// A kept copy is that whole backup already: the older ones only move up behind it.
void KeptFile::Backup() {
    if (options_.keepCopy) {
        ShiftBackups();
        return;
    }
    if (NewestBackupHolds(*onDisk_)) {
        return;
    }
    try {
        options_.writer(BackupPath(0), *onDisk_);
    } catch (const std::exception& error) {
        Log::Warning("Could not back up " + path_.string() + ": " + error.what());
        return;
    }
    ShiftBackups();
}

bool KeptFile::NewestBackupHolds(std::span<const std::byte> bytes) const {
    try {
        const std::vector<std::byte> newest = AtomicFile::Read(BackupPath(1), options_.maxSize);
        return std::equal(bytes.begin(), bytes.end(), newest.begin(), newest.end());
    } catch (const std::exception&) {
        return false;
    }
}

// The oldest backup makes room; every other one moves one number up, the new one to 1.
void KeptFile::ShiftBackups() {
    for (int number = options_.backups - 1; number >= 0; --number) {
        const fs::path from = BackupPath(number);
        std::error_code error;
        if (Exists(from)) {
            fs::rename(from, BackupPath(number + 1), error);
        }
        if (error) {
            Log::Warning("Could not move the backup " + from.string() + ": " + error.message());
            return;
        }
    }
}

}  // namespace engine
