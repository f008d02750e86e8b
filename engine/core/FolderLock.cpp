/*
 * Holds an exclusive flock on a file in the folder through one open descriptor, so closing that
 * descriptor gives the folder back. Take reports failure only when the lock is held elsewhere;
 * other errors are logged and leave fd_ at -1.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kLockName = "game.lock";

void Unlocked(const std::filesystem::path& file, int error) {
    Log::Warning("The data folder cannot be locked (" + file.string() + ": " +
                 std::strerror(error) + "); another copy of the game could use it at once");
}

}  // namespace

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool FolderLock::Take(const std::filesystem::path& folder) {
    Release();
    const std::filesystem::path file = folder / kLockName;
    // Closed on exec: a program the game starts (a browser) could outlive it, lock and all.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A lock file that may not be written can still open for reading, and flock works on such
        // a descriptor too.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        Unlocked(file, errno);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return false;
        }
        Unlocked(file, error);
        return true;
    }
    fd_ = fd;
    return true;
}

}  // namespace engine
