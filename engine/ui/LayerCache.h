#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {

// Keeps the picture of a frame's lower pieces that stay the same from frame to frame (the
// backgrounds, cabinets, panels and still text under whatever moves) in a texture the size of
// the target. A frame whose lower pieces are those copies the picture and draws only the
// pieces above it, and the target ends with the very pixels a whole draw leaves.
class LayerCache {
  public:
    // `format` is the window's: the picture then holds exactly the pixels the window would.
    explicit LayerCache(std::uint32_t format = SDL_PIXELFORMAT_ARGB8888) : format_(format) {}
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;
    ~LayerCache() { Release(); }

    // Draws the frame onto the renderer's window, within `clip`.
    void Draw(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip) {
        Draw(renderer, frame, clip, clip);
    }
    // Only the part of it within `area`, a part of `clip`: the window holds the rest.
    void Draw(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
              const SDL_Rect& area) {
        Draw(renderer, frame, clip, std::vector<SDL_Rect>{area});
    }
    // Only the parts of it within `areas`.
    void Draw(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
              const std::vector<SDL_Rect>& areas) {
        Draw(renderer, frame, clip, areas, areas);
    }
    // The same, where of those parts only `under` changed under the frame's overlay: over a
    // picture of all that lies under the overlay, kept up to date there, only the overlay is
    // drawn again.
    void Draw(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
              const std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& under);
    // Call before the renderer goes, or when its textures' contents were lost.
    void Release();
    // How many of the last frame's pieces came from the kept picture.
    std::size_t kept() const { return kept_; }
    // How many pieces lay under the overlay the last frame was drawn over; none when it was
    // drawn without the picture of them.
    std::size_t underOverlay() const { return underOverlayCount_; }
    // The box around the parts of the target the last frame drew.
    const SDL_Rect& drawn() const { return drawn_; }
    // The first piece of the last frame that differed from the frame before.
    std::size_t firstChange() const { return firstChange_; }

  private:
    bool Settle(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip, bool holds);
    std::size_t SharedWithLast(const DrawList& frame) const;
    bool Keep(SDL_Renderer* renderer, const DrawList& frame, std::size_t count,
              const SDL_Rect& clip);
    bool Holds(SDL_Renderer* renderer, const DrawList& frame) const;
    static std::vector<SDL_Rect> Grown(const DrawList& frame, const SDL_Rect& clip,
                                       const std::vector<SDL_Rect>& areas, std::size_t first,
                                       std::size_t end);
    void DrawPart(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                  const SDL_Rect& drawn, bool holds, std::size_t end);
    bool RenewUnder(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                    const std::vector<SDL_Rect>& under, bool holds);
    void DrawOverUnder(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                       const SDL_Rect& drawn);
    void NoteDrawn(const SDL_Rect& drawn);
    void ForgetUnder();

    std::uint32_t format_;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* underOverlay_ = nullptr;  // all under the overlay, as the last frame drew it
    bool underKnown_ = false;              // ... when the last frame drew it
    std::size_t underOverlayCount_ = 0;
    std::size_t kept_ = 0;       // pieces in the picture
    std::size_t grownFrom_ = 0;  // the pieces it held before taking in what settled
    std::size_t firstChange_ = 0;
    SDL_Rect drawn_{0, 0, 0, 0};
    std::uint64_t keptDigest_ = 0;
    std::vector<std::uint64_t> last_;  // the last frame's prefix digests, by piece count
    int served_ = 0;                   // frames the picture has served
    std::size_t stillSince_ = 0;       // fewest pieces alike frame to frame while calm
    int calm_ = 0;                     // frames in a row that changed only above the picture
    int pause_ = 0;                    // frames to go before keeping a picture again
    std::size_t lowest_ = 0;           // the lowest first change in this pause...
    int settled_ = 0;                  // ... and the frames in a row that changed above it
};

}  // namespace engine
