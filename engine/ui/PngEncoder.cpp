/*
 * Turns an SDL surface into PNG bytes in memory. EncodePng converts the pixels to RGBA and sets up
 * libpng, then WriteRows feeds it the rows, and the output reaches the caller's vector through
 * Append. An error inside libpng jumps back to the setjmp in WriteRows; the Sink lives in
 * EncodePng, outside that jump, and so can still tell it that memory ran out.
 */
#include "engine/ui/PngEncoder.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <memory>
#include <new>

namespace engine {
namespace {

struct Sink {
    std::vector<std::byte>* bytes;
    bool outOfMemory = false;
};

// No exception may cross the encoder's C code; its own way out is png_error.
void Append(png_structp png, png_bytep data, png_size_t size) {
    auto& sink = *static_cast<Sink*>(png_get_io_ptr(png));
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    try {
        sink.bytes->insert(sink.bytes->end(), bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        sink.outOfMemory = true;
        png_error(png, "out of memory");
    }
}

// Passed because libpng would replace a null flush by its default one, which takes the io pointer
// for a FILE.
void Flush(png_structp) {}

// Only plain values live here, as the encoder's errors jump back into it.
bool WriteRows(png_structp png, png_infop info, const SDL_Surface& rgba, Sink& sink) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &sink, Append, Flush);
    png_set_IHDR(png, info, png_uint_32(rgba.w), png_uint_32(rgba.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    auto* row = static_cast<png_bytep>(rgba.pixels);
    // Steps by pitch, not by width, since SDL may pad a row.
    for (int y = 0; y < rgba.h; ++y, row += rgba.pitch) {
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string EncodePng(SDL_Surface* surface, std::vector<std::byte>& bytes) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        return std::string("cannot encode the picture: ") + SDL_GetError();
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Sink sink{&bytes};
    const bool written = info && WriteRows(png, info, *rgba, sink);
    // Null structures are accepted here, so one call cleans up after every outcome.
    png_destroy_write_struct(&png, &info);
    if (sink.outOfMemory) {
        return "cannot encode the picture: out of memory";
    }
    // After a failure the vector may already hold part of the output.
    return written ? "" : "cannot encode the picture";
}

}  // namespace engine
