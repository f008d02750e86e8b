#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// The surface as the bytes of a PNG file; returns why it could not, or an empty string.
std::string EncodePng(SDL_Surface* surface, std::vector<std::byte>& png);

}  // namespace engine
