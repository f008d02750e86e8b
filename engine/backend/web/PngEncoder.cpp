#include "engine/ui/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <new>

namespace engine {
namespace {

struct Sink {
    std::vector<std::byte>& bytes;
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

}  // namespace

// The browser's build has SDL's image library at hand, which the page needs anyway.
std::string EncodePng(SDL_Surface* surface, std::vector<std::byte>& bytes) {
    Sink png{bytes};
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

}  // namespace engine
