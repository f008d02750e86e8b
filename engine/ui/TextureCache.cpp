/*
 * Keeps textures in a list ordered by last use, with a hash map from owner and index to list
 * position. Text, Generated and Target share one path: bind the renderer, move or add the entry at
 * the front, return its texture if the entry's string shows it is current, otherwise fill it and
 * then evict from the back. The string is stored before the work is done, so a failure is
 * remembered too. The byte count changes along with the textures, in Make, Drop and Clear.
 */
#include "engine/ui/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GeneratedTexture.h"

namespace engine {
namespace {

// The owner of generated art's entries, told apart from any text place.
constexpr char kGeneratedArt = 0;
// A drawing target's place among its owner's, told apart from the texts it may show.
constexpr std::uint64_t kTargetIndex = ~std::uint64_t(0);

// Room for a counter to grow a few digits before its texture must be made again.
int WidthWithHeadroom(int width) {
    // A text 40 pixels wide gets a texture of 40 + 10 + 16 = 66.
    return width + width / 4 + 16;
}

// The text's pixels at the top left of a transparent texture of the texture's size, so
// linear filtering at the text's edge never picks up what an older text left there.
void Upload(SDL_Texture* texture, const SDL_Surface& text) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0);
    const int rows = std::min(height, text.h);
    const int columns = std::min(width, text.w);
    for (int row = 0; row < rows; ++row) {
        // Rows are copied one by one because a surface's pitch may be larger than its width times
        // 4 bytes.
        std::memcpy(&pixels[static_cast<std::size_t>(row) * width],
                    static_cast<const Uint8*>(text.pixels) + row * text.pitch,
                    static_cast<std::size_t>(columns) * 4);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
}

}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.owner) ^ (std::hash<std::uint64_t>()(key.index) << 1);
}

TextureCache& TextureCache::Get() {
    // Never destroyed: at exit the renderer may be gone, and its textures with it.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

// A texture belongs to the renderer that made it, so a different renderer empties the cache first.
void TextureCache::Bind(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
}

// The frame, creation and upload counters carry on, so a version number from before is not given
// out again.
void TextureCache::Clear() {
    for (Entry& entry : entries_) {
        SDL_DestroyTexture(entry.texture.texture);
    }
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    renderer_ = nullptr;
}

// The entry comes back at the front and stamped with the current frame. Its reference stays valid
// while other entries are added, moved or dropped.
TextureCache::Entry& TextureCache::Use(Key key) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing moves the list node itself, so the iterator stored in index_ still points at
        // it.
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        entries_.push_front(Entry{key, {}, 0, 0, {}});
        index_.emplace(key, entries_.begin());
    }
    entries_.front().frame = frame_;
    return entries_.front();
}

void TextureCache::Drop(Entries::iterator entry) {
    SDL_DestroyTexture(entry->texture.texture);
    bytes_ -= entry->bytes;
    // The index goes first, as its key is read from the list entry that the next line destroys.
    index_.erase(entry->key);
    entries_.erase(entry);
}

void TextureCache::EvictOverBudget() {
    // Order of use is also order of frame, so once the last entry belongs to this frame, so do
    // those before it. The cache may then stay over its budget until a later frame.
    while (bytes_ > kByteBudget && !entries_.empty() && entries_.back().frame != frame_) {
        Drop(std::prev(entries_.end()));
    }
}

SDL_Texture* TextureCache::Make(Entry& entry, int width, int height, std::uint32_t format,
                                bool target) {
    // The old texture and its bytes go first, so a failed creation leaves an empty entry that
    // counts for nothing.
    SDL_DestroyTexture(entry.texture.texture);
    bytes_ -= entry.bytes;
    entry.texture = {};
    entry.bytes = 0;
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, format, target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width,
        height);
    if (!texture) {
        // The entry stays, empty, so a text too big for the renderer is reported once, not
        // every frame.
        Log::Error(std::string("TextureCache: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture.texture = texture;
    // The formats passed in take 4 bytes a pixel: 256 by 64 counts as 65536.
    entry.bytes = static_cast<std::size_t>(width) * height * 4;
    bytes_ += entry.bytes;
    ++created_;
    return texture;
}

TextureCache::Texture TextureCache::Text(SDL_Renderer* renderer, TextPlace place,
                                         const std::string& utf8, int pixelSize, bool bold) {
    Bind(renderer);
    // Size and weight are part of the comparison, so "24b:Hi" and "24:Hi" are different pictures.
    std::string shown = std::to_string(pixelSize) + (bold ? "b:" : ":") + utf8;
    Entry& entry = Use({place.owner, place.index});
    if (entry.text == shown) {
        // An empty text is recorded with size zero and yields no texture, even when the entry
        // still holds one.
        return entry.texture.size.x > 0 ? entry.texture : Texture{};
    }
    entry.text = std::move(shown);
    TTF_Font* font = Fonts::Get().Font(pixelSize, bold);
    if (!font || utf8.empty()) {
        // The texture itself is kept, ready for the next text at this place.
        entry.texture.size = {};
        return {};
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("TextureCache: cannot render text: ") + TTF_GetError());
        return {};
    }
    int width = 0;
    int height = 0;
    if (entry.texture.texture) {
        SDL_QueryTexture(entry.texture.texture, nullptr, nullptr, &width, &height);
    }
    // A text that fits is drawn into the present texture. Only the width gets headroom, so a
    // taller text needs a new one.
    if (surface->w > width || surface->h > height) {
        width = WidthWithHeadroom(surface->w);
        height = surface->h;
        Make(entry, width, height, SDL_PIXELFORMAT_ARGB8888);
    }
    if (entry.texture.texture) {
        Upload(entry.texture.texture, *surface);
        entry.texture.version = ++uploads_;
        entry.texture.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        // Here width and height are the texture's, not the text's: 40 pixels in a texture of 66
        // give a uvMax.x of about 0.61.
        entry.texture.uvMax = {entry.texture.size.x / width, entry.texture.size.y / height};
    }
    SDL_FreeSurface(surface);
    // The entry was stamped with this frame by Use, so eviction cannot take it before it is
    // returned.
    EvictOverBudget();
    return entry.texture;
}

TextureCache::Texture TextureCache::Generated(SDL_Renderer* renderer, GeneratedTexture& generated) {
    Bind(renderer);
    Entry& entry = Use({&kGeneratedArt, generated.id()});
    // The string marks art that was already tried, so a failed creation is not repeated on each
    // call.
    if (entry.bytes > 0 || !entry.text.empty()) {
        return entry.texture;
    }
    entry.text = "generated";
    const PixelBuffer& pixels = generated.pixels();
    // The texture is exactly as large as the art, so uvMax keeps its default of 1.
    if (SDL_Texture* texture = Make(entry, pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32)) {
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        entry.texture.version = ++uploads_;
        entry.texture.size = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    }
    EvictOverBudget();
    return entry.texture;
}

TextureCache::Texture TextureCache::Target(SDL_Renderer* renderer, const void* owner, int width,
                                           int height) {
    Bind(renderer);
    Entry& entry = Use({owner, kTargetIndex});
    std::string shown = "target " + std::to_string(width) + "x" + std::to_string(height);
    // The same size returns the same texture and version, with what was drawn into it; another
    // size replaces it through Make.
    if (entry.text == shown) {
        return entry.texture;
    }
    entry.text = std::move(shown);
    if (Make(entry, width, height, SDL_PIXELFORMAT_ARGB8888, true)) {
        entry.texture.version = ++uploads_;
        entry.texture.size = {static_cast<float>(width), static_cast<float>(height)};
    }
    EvictOverBudget();
    return entry.texture;
}

}  // namespace engine
