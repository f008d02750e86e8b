#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine::PngFile {

// Writes the surface as a PNG file. A file is replaced whole or not at all, so a full disk
// leaves the old picture (or none), never a cut one; a device or pipe (/dev/stdout) is written
// straight. Returns why it failed, or an empty string once every byte is written.
std::string Write(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace engine::PngFile
