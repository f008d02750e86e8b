/*
 * Encodes the surface in memory first, so a failed encoding never touches the target. Write then
 * picks the way out: a path that exists and is not a regular file is written in place by
 * WriteStraight, the rest goes through AtomicFile, whose system_error becomes the returned text.
 */
#include "engine/ui/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/ui/PngEncoder.h"

namespace engine::PngFile {
namespace {

std::string WriteStraight(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    // Without O_CREAT a path that has vanished since the check is an error, not a new file.
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    int error = file < 0 ? errno : 0;
    // One call may take only some of the bytes, so the rest is offered again, as after an
    // interrupting signal.
    while (error == 0 && !bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            error = errno;
        } else if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
    }
    // An earlier error is kept, as it is the first cause.
    if (file >= 0 && ::close(file) != 0 && error == 0) {
        error = errno;
    }
    return error == 0 ? "" : "could not write " + path.string() + ": " + std::strerror(error);
}

bool IsSpecialFile(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

std::string Write(SDL_Surface* surface, const std::filesystem::path& path) {
    std::vector<std::byte> png;
    if (std::string failure = EncodePng(surface, png); !failure.empty()) {
        return failure;
    }
    // A device is never replaced by a file of the same name.
    if (IsSpecialFile(path)) {
        return WriteStraight(path, png);
    }
    try {
        AtomicFile::Write(path, png);
    } catch (const std::system_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace engine::PngFile
