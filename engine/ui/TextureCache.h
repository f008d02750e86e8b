#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GeneratedTexture;

// Textures made for one renderer: text and generated art. Text is kept per place it is shown
// (a label's piece), so a changing counter redraws into the texture it already has. The least
// recently used go, one at a time, once the cache holds more than its byte budget, except
// those drawn in the current frame. Call Clear before destroying the renderer, which frees
// its textures itself.
class TextureCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Vec2 size;                  // of the content, in pixels
        Vec2 uvMax{1, 1};           // the content's share of the texture
        std::uint64_t version = 0;  // new each time pixels went in
    };
    // Who shows a text: an owner (usually a label) and which of its texts.
    struct TextPlace {
        const void* owner = nullptr;
        std::uint64_t index = 0;
    };

    static constexpr std::size_t kByteBudget = 8u << 20;

    static TextureCache& Get();

    // White text on a transparent ground, to be tinted when drawn.
    Texture Text(SDL_Renderer* renderer, TextPlace place, const std::string& utf8, int pixelSize,
                 bool bold);
    Texture Generated(SDL_Renderer* renderer, GeneratedTexture& generated);
    // A texture to draw into, one per owner, kept while its size stays. Its version is new
    // each time it is made, when it holds nothing the owner drew.
    Texture Target(SDL_Renderer* renderer, const void* owner, int width, int height);
    // Marks the start of a drawn frame: what was drawn before may be evicted now.
    void BeginFrame() { ++frame_; }
    void Clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    // Textures created so far, reused ones not counted.
    std::uint64_t created() const { return created_; }
    // Times pixels went into a texture, new or reused: a picture that uses them may change.
    std::uint64_t uploads() const { return uploads_; }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

  private:
    struct Key {
        const void* owner;
        std::uint64_t index;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;
        std::string text;  // what a text entry shows, with its size and weight
    };
    using Entries = std::list<Entry>;

    TextureCache() = default;
    void Bind(SDL_Renderer* renderer);
    Entry& Use(Key key);
    SDL_Texture* Make(Entry& entry, int width, int height, std::uint32_t format,
                      bool target = false);
    void EvictOverBudget();
    void Drop(Entries::iterator entry);

    SDL_Renderer* renderer_ = nullptr;
    Entries entries_;  // most recently used first
    std::unordered_map<Key, Entries::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t created_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
