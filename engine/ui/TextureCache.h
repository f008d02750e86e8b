#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GeneratedTexture;

// Textures made for one renderer: rendered text and generated art. The least recently used
// go once the cache holds more than its byte budget. Call Clear before destroying the
// renderer, which frees its textures itself.
class TextureCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Vec2 size;
    };

    static constexpr std::size_t kByteBudget = 48u << 20;

    static TextureCache& Get();

    // White text on a transparent ground, to be tinted when drawn.
    Texture Text(SDL_Renderer* renderer, const std::string& utf8, int pixelSize, bool bold);
    Texture Generated(SDL_Renderer* renderer, GeneratedTexture& generated);
    void Clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

  private:
    struct Entry {
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    TextureCache() = default;
    void Bind(SDL_Renderer* renderer);
    const Texture* Find(const std::string& key);
    Texture Insert(const std::string& key, SDL_Texture* texture);
    void EvictOverBudget();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace engine
