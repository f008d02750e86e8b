#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Fill.h"
#include "engine/ui/TextureCache.h"

#include <SDL.h>

namespace engine {

// Draws the canvas into a draw list for a renderer's target, through a view. Points are in the
// current transform's local space, which maps to canvas points (y up, origin at the lower
// left); the view takes them to the target's pixels. Shape edges get a one-pixel alpha fringe
// outside, and text is rendered at the target's resolution.
class Painter {
  public:
    // A box in local space that a filled shape paints wholly: what lies under it is hidden.
    struct Inside {
        Vec2 min;
        Vec2 size;
    };

    // Textures are made for the renderer; what is drawn goes into the list.
    Painter(SDL_Renderer* renderer, DrawList& list, CanvasView view = {});

    SDL_Renderer* renderer() const { return renderer_; }
    void SetTransform(const Affine& localToCanvas) { transform_ = localToCanvas; }
    const Affine& transform() const { return transform_; }

    void FillRect(Vec2 min, Vec2 size, const Fill& fill);
    void FillRoundedRect(Vec2 min, Vec2 size, float radius, const Fill& fill);
    void FillEllipse(Vec2 center, Vec2 radii, const Fill& fill);
    void FillCircle(Vec2 center, float radius, const Fill& fill) {
        FillEllipse(center, {radius, radius}, fill);
    }
    // A closed loop; concave loops must be star-shaped about their centre (stars, arrows).
    void FillPolygon(const std::vector<Vec2>& loop, const Fill& fill,
                     std::optional<Inside> inside = std::nullopt);
    // A line of `width` centred on a closed loop: outlines and rings.
    void StrokePolygon(const std::vector<Vec2>& loop, float width, Color color);

    // The texture stretched over the box; `uvMax` below 1 shows only part of it.
    void DrawTexture(const TextureCache::Texture& texture, Vec2 min, Vec2 size, Color tint,
                     Vec2 uvMax = {1, 1});
    // One line of text with its top-left corner at `topLeft`, shown at `place`; its size in
    // canvas points is about `pixelSize` high.
    void DrawText(TextureCache::TextPlace place, const std::string& utf8, int pixelSize, bool bold,
                  Color color, Vec2 topLeft);

    // Enough segments for a curve of this local radius to look round on the target.
    int CurveSegments(float radius) const;

    // The meshes added while a capture is set are kept in it too, so a shape that looks the
    // same next frame is added again as it is, not worked out anew.
    struct Capture {
        // The first `count`; those after keep their memory for the next time the shape changes.
        std::vector<DrawList::Made> meshes;
        std::size_t count = 0;
        bool textured = false;  // textures may be made again: such meshes are not kept

        void Restart() {
            count = 0;
            textured = false;
        }
    };
    void SetCapture(Capture* capture) { capture_ = capture; }
    void AddAgain(const Capture& capture);
    const CanvasView& view() const { return view_; }

  private:
    void Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
             const std::vector<int>& indices, std::uint64_t version = 0,
             const std::optional<SDL_Rect>& cover = std::nullopt);
    Vec2 ToTarget(Vec2 local) const;
    std::optional<SDL_Rect> Covered(const Inside& inside) const;
    float PixelScale() const;

    SDL_Renderer* renderer_;
    DrawList& list_;
    CanvasView view_;
    bool roundsDown_;  // vertices rounded towards zero, as SDL's own renderer does
    Affine transform_;
    Capture* capture_ = nullptr;
};

}  // namespace engine
