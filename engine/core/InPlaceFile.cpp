/*
 * Saves a small file by overwriting it in place, the side copy first and the file second, so a
 * write cut short spoils only one of them. Write hands the bytes to the KeptFile, which skips
 * unchanged ones, makes backups and comes back through the writer set in the constructor to
 * WriteKept. Written bytes then wait for Flush or FlushWhenDue to send them to the disk. Load
 * tries the file, the backups and then the side copy.
 */
#include "engine/core/InPlaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

std::filesystem::path SidePathOf(const std::filesystem::path& path) {
    std::filesystem::path side = path;
    side += ".next";
    return side;
}

}  // namespace

InPlaceFile::InPlaceFile(std::filesystem::path path, KeptFile::Options options, double flushSeconds)
    : file_{path},
      side_{SidePathOf(path)},
      kept_(path,
            [&] {
                KeptFile::Options kept = options;
                // The KeptFile uses one writer for the file and its backups: only the file's own
                // path is written in place, the rest goes to the writer from the options. The
                // lambda holds `this`, so the object must not move.
                kept.writer = [this, backups = options.writer](const std::filesystem::path& to,
                                                               std::span<const std::byte> bytes) {
                    if (to == file_.path) {
                        WriteKept(bytes);
                    } else {
                        backups(to, bytes);
                    }
                };
                return kept;
            }()),
      clock_(options.clock),
      flushSeconds_(flushSeconds),
      lastFlush_(clock_()) {}

// Closing does not force data to the disk; call Flush before if the last writes must be there.
InPlaceFile::~InPlaceFile() {
    file_.Close();
    side_.Close();
}

// What a load went on from is written back as the file at once: a kill before the next save
// must not find the file missing.
KeptFile::Loaded InPlaceFile::Load(const KeptFile::Reader& read) {
    std::vector<std::byte> good;
    const KeptFile::Reader keep = [&](std::span<const std::byte> bytes) {
        read(bytes);
        // Reached only when the reader did not throw, so `good` holds the last bytes it accepted.
        good.assign(bytes.begin(), bytes.end());
    };
    KeptFile::Loaded loaded = kept_.Load(keep);
    // By now a backup may have been read already; a readable side copy goes through the reader
    // again and takes its place.
    if (loaded.unreadable && ReadSide(keep, loaded)) {
        loaded.source = KeptFile::Source::Backup;
        loaded.backup = side_.path;
    }
    if (loaded.source == KeptFile::Source::Backup) {
        try {
            kept_.Write(good);
        } catch (const std::exception& error) {
            // Only logged, since the caller already has the loaded data.
            Log::Warning("Could not write " + file_.path.string() + " back: " + error.what());
        }
    }
    return loaded;
}

// The side copy is whole unless a write was cut short while it was written, and then the
// file itself is whole.
bool InPlaceFile::ReadSide(const KeptFile::Reader& read, KeptFile::Loaded& loaded) const {
    std::error_code missing;
    if (!std::filesystem::exists(side_.path, missing)) {
        return false;
    }
    try {
        read(AtomicFile::Read(side_.path));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The side copy " + side_.path.string() +
                     " cannot be read either: " + error.what() + " (" + loaded.why + ")");
        return false;
    }
}

void InPlaceFile::Write(std::span<const std::byte> bytes) {
    kept_.Write(bytes);
    unflushed_ = true;
}

// If the side copy fails, the exception leaves the file untouched.
void InPlaceFile::WriteKept(std::span<const std::byte> bytes) {
    side_.Write(bytes);
    file_.Write(bytes);
}

// The side copy first: while it goes to the disk the file is not being written, and the
// other way round.
void InPlaceFile::Flush() {
    lastFlush_ = clock_();
    if (std::exchange(unflushed_, false)) {
        side_.Flush();
        file_.Flush();
    }
}

bool InPlaceFile::FlushWhenDue() {
    // With an interval of 1, a write 0.4 seconds after the last flush waits until a call at 1.0 or
    // later.
    if (!unflushed_ || clock_() - lastFlush_ < flushSeconds_) {
        return false;
    }
    Flush();
    return true;
}

// Compares inode and device, because a descriptor follows its file through a rename: without this,
// a save would overwrite the file just moved aside.
bool InPlaceFile::Descriptor::StillAtPath() const {
    struct stat atPath {};
    struct stat open {};
    return ::stat(path.c_str(), &atPath) == 0 && ::fstat(fd, &open) == 0 &&
           atPath.st_ino == open.st_ino && atPath.st_dev == open.st_dev;
}

void InPlaceFile::Descriptor::Write(std::span<const std::byte> bytes) {
    if (fd < 0 || !StillAtPath()) {
        Close();
        // Opened without O_TRUNC, so the old bytes stay until overwritten and their length is
        // needed for the shortening below.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0) {
            Fail("could not open", path, errno);
        }
        size = static_cast<std::size_t>(status.st_size);
    }
    // pwrite may take fewer bytes than asked: if 60 of 100 are written, the next call starts at
    // offset 60. A call interrupted by a signal is repeated.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            Fail("could not write", path, errno);
        }
        done += static_cast<std::size_t>(written);
    }
    // Only a record of another length leaves old bytes behind; readers stop before them.
    if (bytes.size() < size && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        Fail("could not shorten", path, errno);
    }
    size = bytes.size();
}

void InPlaceFile::Descriptor::Flush() const {
    if (fd >= 0 && ::fdatasync(fd) != 0) {
        Fail("could not flush", path, errno);
    }
}

void InPlaceFile::Descriptor::Close() {
    if (fd >= 0) {
        ::close(fd);
        // Makes a second Close do nothing and the next Write open the file again.
        fd = -1;
    }
}

}  // namespace engine
