#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

constexpr float kWithinRound = 0.7f;  // just under half the square root of two
// A corner in by this much of its radius lies within the rounded corner, drawn with chords.
constexpr float kCornerInset = 0.35f;

// Turned by another angle, the same placing comes out a rounding error apart; on this grid it
// draws the very same.
float Snapped(float value) {
    constexpr float kSteps = 4096;
    return std::round(value * kSteps) / kSteps;
}

// The same placing without its turn about `centre`, where it only turns and scales alike in
// both directions; otherwise as it is.
Affine Unturned(const Affine& at, Vec2 centre) {
    const float scale = std::hypot(at.a, at.b);
    const float tolerance = 1e-4f * scale;
    if ((at.b == 0 && at.c == 0) || std::abs(at.a - at.d) > tolerance ||
        std::abs(at.b + at.c) > tolerance) {
        return at;
    }
    const Vec2 placed = at.Apply(centre);
    const float snapped = Snapped(scale);
    return {snapped,
            0,
            0,
            snapped,
            Snapped(placed.x) - snapped * centre.x,
            Snapped(placed.y) - snapped * centre.y};
}

}  // namespace

Color Image::Shade(Color base) const {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

std::vector<Vec2> Image::Loop(const Painter& painter, Vec2 min, Vec2 size, float radius) const {
    Vec2 radii = size * 0.5f;
    switch (shape) {
        case ImageShape::Rectangle:
            return Shapes::Rect(min, size);
        case ImageShape::RoundedRectangle:
            return Shapes::RoundedRect(min, size, radius, painter.CurveSegments(radius) / 4);
        case ImageShape::Circle: {
            float round = std::min(radii.x, radii.y);
            return Shapes::Ellipse(min + radii, {round, round}, painter.CurveSegments(round));
        }
        case ImageShape::Ellipse:
            return Shapes::Ellipse(min + radii, radii,
                                   painter.CurveSegments(std::max(radii.x, radii.y)));
        case ImageShape::Polygon:
            return Shapes::Place(points, min, size);
    }
    return {};
}

// A box the shape paints wholly, so that what changes under it needs no drawing.
std::optional<Painter::Inside> Image::Inside(Vec2 min, Vec2 size) const {
    const Vec2 radii = size * 0.5f;
    switch (shape) {
        case ImageShape::Rectangle:
            return Painter::Inside{min, size};
        case ImageShape::RoundedRectangle: {
            const float radius = std::clamp(cornerRadius, 0.0f, std::min(radii.x, radii.y));
            const Vec2 inset{radius * kCornerInset, radius * kCornerInset};
            return Painter::Inside{min + inset, size - inset * 2};
        }
        // A little inside the square within the round, which is drawn with chords.
        case ImageShape::Circle: {
            const float half = std::min(radii.x, radii.y) * kWithinRound;
            return Painter::Inside{min + radii - Vec2{half, half}, {2 * half, 2 * half}};
        }
        case ImageShape::Ellipse: {
            const Vec2 half = radii * kWithinRound;
            return Painter::Inside{min + radii - half, half * 2};
        }
        case ImageShape::Polygon:
            return std::nullopt;
    }
    return std::nullopt;
}

void Image::Draw(Painter& painter) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) {
        return;
    }
    const Vec2 min = rect().rectMin();
    const Vec2 size = rect().size();
    if (texture) {
        TextureCache::Texture made = TextureCache::Get().Generated(painter.renderer(), *texture);
        painter.DrawTexture(made, min, {size.x * fill, size.y}, Shade(color), {fill, 1});
        return;
    }
    // A circle looks the same turned, its gradient kept to the canvas's up as light from
    // above: drawn unturned, the round parts of a turning object stay as they were.
    const Affine placed = painter.transform();
    if (shape == ImageShape::Circle) {
        painter.SetTransform(Unturned(placed, min + size * 0.5f));
    }
    DrawMeshes(painter, min, size);
    painter.SetTransform(placed);
}

// The meshes of the last frame again where the shape looks as it did.
void Image::DrawMeshes(Painter& painter, Vec2 min, Vec2 size) {
    Look(painter, min, size, looking_);
    if (looking_ == look_ && !drawn_.textured) {
        painter.AddAgain(drawn_);
        return;
    }
    std::swap(look_, looking_);
    drawn_.Restart();
    painter.SetCapture(&drawn_);
    DrawShape(painter, min, size);
    painter.SetCapture(nullptr);
}

// Everything the shape's meshes depend on, as numbers.
void Image::Look(const Painter& painter, Vec2 min, Vec2 size, std::vector<float>& look) const {
    const Affine& at = painter.transform();
    const Color shade = Shade(color);
    const CanvasView& view = painter.view();
    look.assign({at.a, at.b, at.c, at.d, at.tx, at.ty, view.scale, view.offset.x, view.offset.y});
    look.insert(look.end(), {min.x, min.y, size.x, size.y, float(shape), cornerRadius, fillAmount});
    look.insert(look.end(), {shade.r, shade.g, shade.b, shade.a});
    if (gradient) {
        const Color to = Shade(gradient->to);
        look.insert(look.end(), {to.r, to.g, to.b, to.a, float(gradient->direction)});
    }
    if (outline) {
        const Color edge = Shade(outline->color);
        look.insert(look.end(), {-1, edge.r, edge.g, edge.b, edge.a, outline->width});
    }
    for (Vec2 point : points) {
        look.insert(look.end(), {point.x, point.y});
    }
}

void Image::DrawShape(Painter& painter, Vec2 min, Vec2 size) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    Fill paint = gradient ? Fill::Gradient(Shade(color), Shade(gradient->to), gradient->direction,
                                           min, min + size)
                          : Fill::Solid(Shade(color));
    if (shape == ImageShape::Rectangle && fill == 1) {
        painter.FillRect(min, size, paint);
    } else {
        std::vector<Vec2> loop = Loop(painter, min, size, cornerRadius);
        if (fill < 1) {
            loop = Shapes::ClipRight(loop, min.x + size.x * fill);
        }
        painter.FillPolygon(loop, paint, fill < 1 ? std::nullopt : Inside(min, size));
    }
    if (outline && outline->width > 0) {
        // Drawn just inside the edge, so the shape keeps its size.
        float inset = std::min(outline->width * 0.5f, std::min(size.x, size.y) * 0.5f);
        Vec2 innerMin = min + Vec2{inset, inset};
        Vec2 innerSize = size - Vec2{2 * inset, 2 * inset};
        std::vector<Vec2> edge = Loop(painter, innerMin, innerSize, cornerRadius - inset);
        if (fill < 1) {
            edge = Shapes::ClipRight(edge, min.x + size.x * fill);
        }
        painter.StrokePolygon(edge, outline->width, Shade(outline->color));
    }
}

}  // namespace engine
