#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Fill.h"
#include "engine/ui/GeneratedTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ellipse, Polygon };

// A drawn shape or a generated texture filling the object's rectangle. The colour's alpha is
// its opacity; `tint` multiplies it (buttons press and grey their image through it).
class Image : public Graphic {
  public:
    struct Gradient {
        Color to;
        GradientDirection direction = GradientDirection::Vertical;
        friend bool operator==(const Gradient&, const Gradient&) = default;
    };
    struct Outline {
        Color color = Color::Black();
        float width = 4;
        friend bool operator==(const Outline&, const Outline&) = default;
    };

    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 24;
    // Polygon corners in the rectangle's 0..1 space; a concave outline must be star-shaped
    // about its centre.
    std::vector<Vec2> points;
    std::optional<Gradient> gradient;
    std::optional<Outline> outline;
    std::shared_ptr<GeneratedTexture> texture;
    // Horizontal fill from the left, 0..1 (bars).
    float fillAmount = 1;
    Color tint = Color::White();

    void Draw(Painter& painter) override;

  private:
    // Everything a shape's meshes are made from.
    struct Look {
        Affine transform;
        CanvasView view;
        Vec2 min, size;
        ImageShape shape;
        float cornerRadius;
        std::vector<Vec2> points;
        std::optional<Gradient> gradient;
        std::optional<Outline> outline;
        float fillAmount;
        Color color, tint;
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Drawn {
        Look look;
        std::vector<DrawList::Mesh> meshes;  // made the second frame it looked the same
        bool kept;
        bool textured;
    };

    void DrawShape(Painter& painter, Vec2 min, Vec2 size, float fill);
    std::vector<Vec2> Loop(const Painter& painter, Vec2 min, Vec2 size, float radius) const;
    Color Shade(Color base) const;

    // How the shape last looked, and its meshes once it stood still: most shapes do, and
    // building them costs more than handing them over again.
    std::optional<Drawn> drawn_;
};

}  // namespace engine
