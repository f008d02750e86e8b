#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Shapes.h"

namespace engine {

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
    Look look{painter.transform(),
              painter.view(),
              min,
              size,
              shape,
              cornerRadius,
              points,
              gradient,
              outline,
              fillAmount,
              color,
              tint};
    const bool still = drawn_ && drawn_->look == look;
    if (still && drawn_->kept) {
        painter.AddAgain(drawn_->meshes);
        return;
    }
    if (!still || drawn_->textured) {
        // What moves is built each frame and not kept: only what stays is worth a copy.
        if (!still) {
            drawn_ = Drawn{std::move(look), {}, false, false};
        }
        DrawShape(painter, min, size, fill);
        return;
    }
    painter.Remember(&drawn_->meshes);
    DrawShape(painter, min, size, fill);
    painter.Remember(nullptr);
    // A texture (a gradient's strip) lives in the texture cache, which may let it go.
    drawn_->textured =
        std::any_of(drawn_->meshes.begin(), drawn_->meshes.end(),
                    [](const DrawList::Mesh& mesh) { return mesh.texture != nullptr; });
    drawn_->kept = !drawn_->textured;
    if (drawn_->textured) {
        drawn_->meshes.clear();
    }
}

void Image::DrawShape(Painter& painter, Vec2 min, Vec2 size, float fill) {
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
        painter.FillPolygon(loop, paint);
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
