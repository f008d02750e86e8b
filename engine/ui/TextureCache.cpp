#include "engine/ui/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GeneratedTexture.h"

namespace engine {

TextureCache& TextureCache::Get() {
    // Never destroyed: at exit the renderer may be gone, and its textures with it.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::Bind(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture.texture);
    }
    entries_.clear();
    bytes_ = 0;
    renderer_ = nullptr;
}

const TextureCache::Texture* TextureCache::Find(const std::string& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    found->second.lastUse = ++clock_;
    return &found->second.texture;
}

TextureCache::Texture TextureCache::Insert(const std::string& key, SDL_Texture* texture) {
    if (!texture) {
        // Remembered as empty, so a text too big for the renderer is reported once, not
        // every frame.
        Log::Error(std::string("TextureCache: cannot create a texture: ") + SDL_GetError());
        entries_[key] = Entry{{}, 0, ++clock_};
        return {};
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Entry entry{{texture, {static_cast<float>(width), static_cast<float>(height)}},
                static_cast<std::size_t>(width) * height * 4,
                ++clock_};
    entries_[key] = entry;
    bytes_ += entry.bytes;
    EvictOverBudget();
    return entry.texture;
}

void TextureCache::EvictOverBudget() {
    while (bytes_ > kByteBudget && entries_.size() > 1) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        SDL_DestroyTexture(oldest->second.texture.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

TextureCache::Texture TextureCache::Text(SDL_Renderer* renderer, const std::string& utf8,
                                         int pixelSize, bool bold) {
    Bind(renderer);
    std::string key = "text:" + std::to_string(pixelSize) + (bold ? "b:" : ":") + utf8;
    if (const Texture* found = Find(key)) {
        return *found;
    }
    TTF_Font* font = Fonts::Get().Font(pixelSize, bold);
    if (!font || utf8.empty()) {
        return {};
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("TextureCache: cannot render text: ") + TTF_GetError());
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return Insert(key, texture);
}

TextureCache::Texture TextureCache::Generated(SDL_Renderer* renderer, GeneratedTexture& generated) {
    Bind(renderer);
    std::string key = "generated:" + std::to_string(generated.id());
    if (const Texture* found = Find(key)) {
        return *found;
    }
    const PixelBuffer& pixels = generated.pixels();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    }
    return Insert(key, texture);
}

}  // namespace engine
