/*
 * Draws a fruit whose parts are given in fractions of its diameter and turned into canvas offsets
 * by FruitPart. GlimboPicture makes the root first, since FruitPart reads the diameter back from
 * it, then stacks the parts from back to front: shadow, leaf and stem, body, shine, and last the
 * face. Changing that order changes what covers what.
 */
#include "game/scenes/art/GlimboPicture.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::ImageShape;
using engine::Vec2;

// A part placed in the fruit's own 0..1 space.
engine::Image& FruitPart(engine::GameObject& fruit, const char* name, Vec2 centre, Vec2 size,
                         ImageShape shape, Color color) {
    // The root must already have its size here, and resizing it later doesn't move or scale the
    // parts. With a diameter of 100, a centre of {0.62, 0.96} becomes an offset of {12, 46} from
    // the middle.
    float d = fruit.rect().sizeDelta.x;
    engine::GameObject& part =
        Node(name, &fruit, {0.5f, 0.5f}, (centre - Vec2{0.5f, 0.5f}) * d, size * d);
    return Shape(part, shape, color);
}

// An open smile: a flat top and a round bottom, convex so it fills as one fan.
std::vector<Vec2> HalfEllipse() {
    constexpr int kSteps = 16;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        // The angle runs from half a turn to a full turn, through the lower half: step 0 gives {0,
        // 1}, step 8 gives {0.5, 0} and step 16 gives {1, 1}.
        float angle = std::numbers::pi_v<float> * (1.0f + float(i) / kSteps);
        points.push_back({0.5f + 0.5f * std::cos(angle), 1.0f + std::sin(angle)});
    }
    return points;
}

void Face(engine::GameObject& fruit) {
    for (float side : {-1.0f, 1.0f}) {
        FruitPart(fruit, "eye", {0.5f + side * 0.15f, 0.56f}, {0.11f, 0.14f}, ImageShape::Ellipse,
                  palette::kInk);
        // The 0.025 shift isn't multiplied by `side`, so both eyes catch the light on the same
        // side instead of mirroring each other.
        FruitPart(fruit, "sparkle", {0.5f + side * 0.15f + 0.025f, 0.59f}, {0.04f, 0.04f},
                  ImageShape::Circle, Color::White());
        FruitPart(fruit, "blush", {0.5f + side * 0.27f, 0.45f}, {0.13f, 0.07f}, ImageShape::Ellipse,
                  Color::Rgb(0xff6f91, 0.55f));
    }
    engine::Image& mouth =
        FruitPart(fruit, "smile", {0.5f, 0.41f}, {0.2f, 0.11f}, ImageShape::Polygon, palette::kInk);
    mouth.points = HalfEllipse();
    FruitPart(fruit, "tongue", {0.5f, 0.375f}, {0.09f, 0.04f}, ImageShape::Ellipse,
              Color::Rgb(0xff7a8a));
}

}  // namespace

engine::GameObject& GlimboPicture(const std::string& name, engine::GameObject* parent,
                                  Vec2 position, float diameter) {
    engine::GameObject& fruit = Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter});
    FruitPart(fruit, "shadow", {0.5f, 0.02f}, {0.7f, 0.1f}, ImageShape::Ellipse,
              Color::Rgb(0x000000, 0.18f));
    FruitPart(fruit, "leaf", {0.62f, 0.96f}, {0.3f, 0.14f}, ImageShape::Ellipse, palette::kLime)
        .rect()
        .rotation = 25;
    // The stem reaches down to 0.88 while the body's top is at 0.955, so the body, drawn next,
    // hides its lower end.
    FruitPart(fruit, "stem", {0.5f, 0.95f}, {0.05f, 0.14f}, ImageShape::RoundedRectangle,
              Color::Rgb(0x7a4a21));
    // Round, so that it looks the same as the fruit turns.
    engine::Image& body = FruitPart(fruit, "body", {0.5f, 0.5f}, {0.91f, 0.91f}, ImageShape::Circle,
                                    Color::Rgb(0xffe066));
    body.gradient =
        engine::Image::Gradient{Color::Rgb(0xffa62b), engine::GradientDirection::Vertical};
    body.outline = engine::Image::Outline{Color::Rgb(0xc46a00), 8};
    body.raycastTarget = true;
    FruitPart(fruit, "shine", {0.33f, 0.74f}, {0.24f, 0.14f}, ImageShape::Ellipse,
              Color::Rgb(0xffffff, 0.45f))
        .rect()
        .rotation = 30;
    Face(fruit);
    return fruit;
}

}  // namespace game::kit
