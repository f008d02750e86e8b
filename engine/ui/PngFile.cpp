#include "engine/ui/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace engine::PngFile {
namespace {

using Bytes = std::vector<std::byte>;

struct Sink {
    Bytes bytes;
    bool outOfMemory = false;
};

Sink& Target(SDL_RWops* stream) {
    return *static_cast<Sink*>(stream->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* stream) {
    return static_cast<Sint64>(Target(stream).bytes.size());
}

// Writes only append; the encoder may ask where it is, nothing more.
Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset != 0 || whence == RW_SEEK_SET) {
        return SDL_SetError("a PNG in memory is written front to back");
    }
    return SizeOf(stream);
}

// No exception may cross the encoder's C code.
size_t Append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Sink& sink = Target(stream);
    const auto* bytes = static_cast<const std::byte*>(data);
    try {
        sink.bytes.insert(sink.bytes.end(), bytes, bytes + size * count);
    } catch (const std::bad_alloc&) {
        sink.outOfMemory = true;
        return 0;
    }
    return count;
}

// The whole picture in memory first: the encoder cannot tell us when a write fails.
std::string Encode(SDL_Surface* surface, Sink& png) {
    std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) {
        return std::string("cannot encode the picture: ") + SDL_GetError();
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SizeOf;
    stream->seek = Seek;
    stream->write = Append;
    stream->read = nullptr;
    stream->close = nullptr;
    stream->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface, stream.get(), 0) != 0) {
        return std::string("cannot encode the picture: ") + IMG_GetError();
    }
    return png.outOfMemory ? "cannot encode the picture: out of memory" : "";
}

std::string WriteStraight(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    int error = file < 0 ? errno : 0;
    while (error == 0 && !bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            error = errno;
        } else if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
    }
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
    Sink png;
    if (std::string failure = Encode(surface, png); !failure.empty()) {
        return failure;
    }
    // A device is never replaced by a file of the same name.
    if (IsSpecialFile(path)) {
        return WriteStraight(path, png.bytes);
    }
    try {
        AtomicFile::Write(path, png.bytes);
    } catch (const std::system_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace engine::PngFile
