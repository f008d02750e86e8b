#include "engine/ui/LayerCache.h"

#include <algorithm>

namespace engine {
namespace {

// A picture replaced within this many frames cost more to make than it saved; where that
// happens, whole frames are drawn for a while before trying again.
constexpr int kShortLived = 8;
constexpr int kPauseFrames = 60;
// A pause ends once the first change has stayed at or above its lowest this many frames in a
// row: what lies under it is then likely to stay, as under a wheel that has begun to turn.
constexpr int kSettledFrames = 2;
// A picture that served this long in a row while more pieces than it holds stayed the same
// is made again with them.
constexpr int kRegrowFrames = 30;

// SDL's renderer samples a stretched texture from other places when the clip cuts it than
// when it draws it whole; the area grows until it holds whole every textured piece from `first`
// up to `end` that it reaches (the kept picture is copied pixel for pixel).
SDL_Rect Uncut(const DrawList& frame, std::size_t first, std::size_t end, SDL_Rect area,
               const SDL_Rect& clip) {
    for (bool grown = true; grown && !SDL_RectEquals(&area, &clip);) {
        grown = false;
        for (std::size_t k = first; k < end; ++k) {
            SDL_Rect bounds;
            const SDL_Rect& piece = frame.PieceBounds(k);
            if (!frame.PieceTextured(k) || !SDL_IntersectRect(&piece, &clip, &bounds) ||
                !SDL_HasIntersection(&bounds, &area)) {
                continue;
            }
            SDL_Rect both;
            SDL_UnionRect(&area, &bounds, &both);
            if (!SDL_RectEquals(&both, &area)) {
                area = both;
                grown = true;
            }
        }
    }
    return area;
}

// Whether the texture is the size of the renderer's output.
bool SizedToOutput(SDL_Renderer* renderer, SDL_Texture* texture) {
    int width = 0, height = 0, made = -1, madeHeight = -1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_QueryTexture(texture, nullptr, nullptr, &made, &madeHeight);
    return made == width && madeHeight == height;
}

// A target texture the size of the renderer's output, made anew where `texture` is not one;
// true where it was made anew, its pixels unknown.
bool FitToOutput(SDL_Renderer* renderer, std::uint32_t format, SDL_Texture*& texture) {
    if (texture && SizedToOutput(renderer, texture)) {
        return false;
    }
    if (texture) {
        SDL_DestroyTexture(texture);
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    return true;
}

}  // namespace

void LayerCache::Release() {
    if (texture_) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
    ForgetUnder();
    kept_ = 0;
    grownFrom_ = 0;
    pause_ = 0;
    last_.clear();
}

std::size_t LayerCache::SharedWithLast(const DrawList& frame) const {
    std::size_t shared = 0;
    const std::size_t most = std::min(frame.pieces(), last_.empty() ? 0 : last_.size() - 1);
    while (shared < most && frame.PrefixDigest(shared + 1) == last_[shared + 1]) {
        ++shared;
    }
    return shared;
}

bool LayerCache::Holds(SDL_Renderer* renderer, const DrawList& frame) const {
    return texture_ && kept_ > 0 && SizedToOutput(renderer, texture_) && kept_ <= frame.pieces() &&
           frame.PrefixDigest(kept_) == keptDigest_;
}

// Draws the ground and the first `count` pieces into the picture.
bool LayerCache::Keep(SDL_Renderer* renderer, const DrawList& frame, std::size_t count,
                      const SDL_Rect& clip) {
    FitToOutput(renderer, format_, texture_);
    if (!texture_ || SDL_SetRenderTarget(renderer, texture_) != 0) {
        kept_ = 0;
        return false;
    }
    // Outside the canvas the picture is clear, so the window's own margins show through.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderSetClipRect(renderer, &clip);
    frame.SubmitGround(renderer);
    frame.SubmitPieces(renderer, 0, count);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    kept_ = count;
    grownFrom_ = 0;
    keptDigest_ = frame.PrefixDigest(count);
    served_ = 0;
    calm_ = 0;
    stillSince_ = frame.pieces();
    return true;
}

void LayerCache::Draw(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                      const std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& under) {
    bool holds = Holds(renderer, frame);
    firstChange_ = SharedWithLast(frame);
    holds = Settle(renderer, frame, clip, holds);
    last_.resize(frame.pieces() + 1);
    for (std::size_t count = 0; count < last_.size(); ++count) {
        last_[count] = frame.PrefixDigest(count);
    }
    drawn_ = {0, 0, 0, 0};
    const std::size_t overlay = frame.overlayFrom(), all = frame.pieces();
    const std::size_t from = holds ? kept_ : 0;
    underOverlayCount_ = 0;
    if (from < overlay && overlay < all && RenewUnder(renderer, frame, clip, under, holds)) {
        underOverlayCount_ = overlay;
        for (const SDL_Rect& area : Grown(frame, clip, areas, overlay, all)) {
            DrawOverUnder(renderer, frame, clip, area);
        }
    } else {
        ForgetUnder();
        for (const SDL_Rect& area : Grown(frame, clip, areas, from, all)) {
            NoteDrawn(area);
            DrawPart(renderer, frame, clip, area, holds, all);
        }
    }
    if (holds) {
        ++served_;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Keeps a new picture where the lower pieces settled, or stops keeping one for a while where
// pictures did not last; the picture never takes in the overlay. Whether a picture holds.
bool LayerCache::Settle(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                        bool holds) {
    const std::size_t change = std::min(firstChange_, frame.overlayFrom());
    // Counted anew whenever a change reaches the picture's top, so what moved once and
    // settled (a panel sliding in) is taken in after a while of being still.
    if (change > kept_) {
        stillSince_ = std::min(stillSince_, change);
        ++calm_;
    } else {
        stillSince_ = frame.pieces();
        calm_ = 0;
    }
    if (holds && calm_ >= kRegrowFrames && stillSince_ > kept_) {
        const std::size_t under = grownFrom_ > 0 ? grownFrom_ : kept_;
        holds = Keep(renderer, frame, stillSince_, clip);
        grownFrom_ = under;
    }
    if (holds) {
        return true;
    }
    // What had settled moving again (a fruit bounced by every tap) costs one picture of
    // what still lies under it, not a while of whole frames.
    const bool settledMoved = grownFrom_ > 0 && change >= grownFrom_;
    if (kept_ > 0 && served_ < kShortLived && !settledMoved) {
        pause_ = kPauseFrames;
        lowest_ = change;
        settled_ = 0;
    }
    kept_ = 0;
    if (pause_ > 0) {
        settled_ = change >= lowest_ ? settled_ + 1 : 0;
        lowest_ = std::min(lowest_, change);
    }
    if (pause_ > 0 && settled_ < kSettledFrames) {
        --pause_;
    } else {
        const std::size_t count = pause_ > 0 ? lowest_ : change;
        pause_ = 0;
        if (count > 0) {
            return Keep(renderer, frame, count, clip);
        }
    }
    return false;
}

// A frame drawn without the picture under the overlay leaves it behind: its memory goes.
void LayerCache::ForgetUnder() {
    if (underOverlay_) {
        SDL_DestroyTexture(underOverlay_);
    }
    underOverlay_ = nullptr;
    underKnown_ = false;
}

// Brings the picture of all under the overlay up to this frame: where `under` changed, or
// whole when the last frame did not draw it.
bool LayerCache::RenewUnder(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                            const std::vector<SDL_Rect>& under, bool holds) {
    if (FitToOutput(renderer, format_, underOverlay_)) {
        underKnown_ = false;
    }
    if (!underOverlay_ || SDL_SetRenderTarget(renderer, underOverlay_) != 0) {
        return false;
    }
    if (!underKnown_) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
    }
    const std::size_t overlay = frame.overlayFrom();
    for (const SDL_Rect& area : underKnown_ ? Grown(frame, clip, under, holds ? kept_ : 0, overlay)
                                            : std::vector<SDL_Rect>{clip}) {
        DrawPart(renderer, frame, clip, area, holds, overlay);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(underOverlay_, SDL_BLENDMODE_NONE);
    underKnown_ = true;
    return true;
}

// Each part grown to hold whole the textured pieces it reaches, and parts that then overlap
// joined: a big texture under many small changes (flakes over a banner) is drawn once.
std::vector<SDL_Rect> LayerCache::Grown(const DrawList& frame, const SDL_Rect& clip,
                                        const std::vector<SDL_Rect>& areas, std::size_t first,
                                        std::size_t end) {
    std::vector<SDL_Rect> grown;
    for (const SDL_Rect& area : areas) {
        if (SDL_RectEquals(&area, &clip) || SDL_RectEmpty(&area)) {
            grown.push_back(area);
            continue;
        }
        SDL_Rect part = Uncut(frame, first, end, area, clip);
        for (std::size_t k = 0; k < grown.size();) {
            if (SDL_HasIntersection(&grown[k], &part)) {
                SDL_UnionRect(&grown[k], &part, &part);
                part = Uncut(frame, first, end, part, clip);
                grown[k] = grown.back();
                grown.pop_back();
                k = 0;
            } else {
                ++k;
            }
        }
        grown.push_back(part);
    }
    return grown;
}

void LayerCache::NoteDrawn(const SDL_Rect& drawn) {
    if (SDL_RectEmpty(&drawn_)) {
        drawn_ = drawn;
    } else {
        SDL_UnionRect(&drawn_, &drawn, &drawn_);
    }
}

// The pieces up to `end` within `drawn`, over the kept picture where it holds.
void LayerCache::DrawPart(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                          const SDL_Rect& drawn, bool holds, std::size_t end) {
    SDL_RenderSetClipRect(renderer, &drawn);
    const SDL_Rect* within = SDL_RectEquals(&drawn, &clip) ? nullptr : &drawn;
    if (holds) {
        SDL_RenderCopy(renderer, texture_, &drawn, &drawn);
        frame.SubmitPieces(renderer, kept_, end, within);
    } else {
        frame.SubmitGround(renderer);
        frame.SubmitPieces(renderer, 0, end, within);
    }
}

void LayerCache::DrawOverUnder(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect& clip,
                               const SDL_Rect& drawn) {
    NoteDrawn(drawn);
    SDL_RenderSetClipRect(renderer, &drawn);
    SDL_RenderCopy(renderer, underOverlay_, &drawn, &drawn);
    frame.SubmitPieces(renderer, frame.overlayFrom(), frame.pieces(),
                       SDL_RectEquals(&drawn, &clip) ? nullptr : &drawn);
}

}  // namespace engine
