#include "engine/ui/CachedPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftwareRenderer.h"
#include "engine/ui/TextureCache.h"

namespace engine {
namespace {

// Blending into a clear texture leaves colours multiplied by their coverage; the texture is
// blended again when shown, so they are divided back out.
void Unpremultiply(std::vector<Uint32>& pixels) {
    for (Uint32& pixel : pixels) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 0) {
            pixel = 0;
            continue;
        }
        if (alpha == 255) {
            continue;
        }
        Uint32 out = alpha << 24;
        for (int shift : {16, 8, 0}) {
            const Uint32 channel = (pixel >> shift) & 0xff;
            out |= std::min<Uint32>(255, (channel * 255 + alpha / 2) / alpha) << shift;
        }
        pixel = out;
    }
}

bool Same(const Affine& m, const Affine& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

}  // namespace

// Built without the turn, so the upright picture stays exactly the same as it turns.
Affine CachedPicture::UprightNow() const {
    const GameObject* parent = gameObject().parent();
    return (parent ? parent->rect().localToWorld() : Affine{}) *
           Affine::Translate(rect().localToParent().Apply({0, 0})) *
           Affine::RotateScale(0, rect().localScale);
}

// Only a turn over a still upright picture: one that moves or grows would be drawn anew into
// the texture every frame.
void CachedPicture::LateUpdate() {
    const Affine upright = UprightNow();
    const float rotation = rect().rotation;
    turning_ = seen_ && rotation != lastRotation_ && Same(upright, lastUpright_);
    lastRotation_ = rotation;
    lastUpright_ = upright;
    seen_ = true;
}

// The box around the upright rectangle and its margin, and the turn from it to the object.
bool CachedPicture::Place(const CanvasView& view) {
    const RectTransform& rect = this->rect();
    const Affine world = rect.localToWorld();
    if (world.a * world.d - world.b * world.c == 0) {
        return false;  // scaled to nothing
    }
    upright_ = UprightNow();
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    const Vec2 min = rect.rectMin(), size = rect.size();
    for (Vec2 corner : {min, min + Vec2{size.x, 0}, min + size, min + Vec2{0, size.y}}) {
        const Vec2 at = view.ToTarget(upright_.Apply(corner));
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const float room = margin * view.scale;
    const int left = int(std::floor(low.x - room)), top = int(std::floor(low.y - room));
    box_ = {left, top, int(std::ceil(high.x + room)) - left, int(std::ceil(high.y + room)) - top};
    const Vec2 pivot = view.ToTarget(world.Apply({0, 0}));
    turnAt_ = {pivot.x - float(left), pivot.y - float(top)};
    const Vec2 from = view.ToTarget(upright_.Apply({1, 0})) - pivot;
    const Vec2 to = view.ToTarget(world.Apply({1, 0})) - pivot;
    degrees_ = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * 180 /
               std::numbers::pi;
    scale_ = view.scale;
    return box_.w > 0 && box_.h > 0;
}

// Whether every piece lies within the box; where one does not, the margin grows to hold it.
bool CachedPicture::Fits() {
    int beyond = 0;
    for (std::size_t k = 0; k < drawn_.pieces(); ++k) {
        const SDL_Rect& piece = drawn_.PieceBounds(k);
        beyond = std::max(
            {beyond, -piece.x, -piece.y, piece.x + piece.w - box_.w, piece.y + piece.h - box_.h});
    }
    if (beyond > 0) {
        margin += float(beyond + 1) / scale_;
    }
    return beyond <= 0;
}

void CachedPicture::Record(SDL_Renderer* renderer, const CanvasView& view, DrawList& frame,
                           const std::vector<GameObject*>& members, const Placing& placed,
                           const Drawing& draw) {
    if (!Place(view)) {
        return;
    }
    // At rest it is drawn straight, as sharp as ever; turning, a software renderer samples
    // the texture coarsely, which the movement hides.
    if (!turning_) {
        Painter painter(renderer, frame, view);
        for (const GameObject* member : members) {
            painter.SetTransform(placed(*member));
            draw(*member, painter);
        }
        return;
    }
    // A second try, with the margin grown to what the first drew.
    for (int attempt = 0; attempt < 2; ++attempt) {
        drawn_.Clear();
        Painter painter(renderer, drawn_,
                        CanvasView{view.scale, view.offset - Vec2{float(box_.x), float(box_.y)}});
        for (const GameObject* member : members) {
            painter.SetTransform(Upright(*member));
            draw(*member, painter);
        }
        if (Fits() || !Place(view)) {
            break;
        }
    }
    Show(renderer, frame);
}

// The member's transform to the canvas, as if the object were not turned.
Affine CachedPicture::Upright(const GameObject& member) const {
    Affine below;
    for (const GameObject* at = &member; at && at != &gameObject(); at = at->parent()) {
        below = at->rect().localToParent() * below;
    }
    return upright_ * below;
}

void CachedPicture::Show(SDL_Renderer* renderer, DrawList& frame) {
    const TextureCache::Texture texture =
        TextureCache::Get().Target(renderer, this, box_.w, box_.h);
    if (!texture.texture) {
        return;
    }
    const std::uint64_t digest = drawn_.Digest();
    if (texture.version != heldVersion_ || digest != heldDigest_) {
        Paint(renderer, texture.texture);
        heldVersion_ = texture.version;
        heldDigest_ = digest;
    }
    frame.AddTurned(texture.texture, box_, turnAt_, degrees_,
                    heldDigest_ ^ (heldVersion_ * 1099511628211u));
}

void CachedPicture::Paint(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture) != 0) {
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    drawn_.Submit(renderer);
    std::vector<Uint32> pixels(std::size_t(box_.w) * std::size_t(box_.h));
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), box_.w * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (read) {
        Unpremultiply(pixels);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), box_.w * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Turning with linear filtering costs a software renderer about six times as much.
    SDL_SetTextureScaleMode(texture,
                            DrawsInSoftware(renderer) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine
