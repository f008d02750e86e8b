#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Fill.h"
#include "engine/ui/GeneratedTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ellipse, Polygon };

// A drawn shape or a generated texture filling the object's rectangle. The colour's alpha is
// its opacity; `tint` multiplies it (buttons press and grey their image through it).
class Image : public Graphic {
  public:
    struct Gradient {
        Color to;
        GradientDirection direction = GradientDirection::Vertical;
    };
    struct Outline {
        Color color = Color::Black();
        float width = 4;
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
    std::vector<Vec2> Loop(const Painter& painter, Vec2 min, Vec2 size, float radius) const;
    Color Shade(Color base) const;
    std::optional<Painter::Inside> Inside(Vec2 min, Vec2 size) const;
    void Look(const Painter& painter, Vec2 min, Vec2 size, std::vector<float>& look) const;
    void DrawMeshes(Painter& painter, Vec2 min, Vec2 size);
    void DrawShape(Painter& painter, Vec2 min, Vec2 size);

    // The last frame's look and its meshes: most shapes look the same frame after frame.
    std::vector<float> look_;
    std::vector<float> looking_;  // this frame's, kept to spare an allocation a frame
    Painter::Capture drawn_;
};

}  // namespace engine
