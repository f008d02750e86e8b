/*
 * Draws a roulette wheel, its chips and its ball from layered discs, polygons and bars placed by
 * angle. RouletteWheelPicture stacks shadow, rim, coloured wedges, track, frets with numbers, and
 * the plate, relying on later layers to cover the middle of earlier ones. It hands back the plate
 * to turn, the empty labels to fill and the radius for the ball. Angles here are in degrees,
 * counter-clockwise from three o'clock, while segments count clockwise from the top.
 */
#include "game/scenes/art/RouletteWheelPicture.h"

#include <cmath>
#include <numbers>

#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr int kSegments = 12;
// Times kSegments this must make 360, and it must be a multiple of the 5-degree step in Wedge, or
// the arcs stop short of the next segment.
constexpr float kSegmentDegrees = 30;
const Color kWood = Color::Rgb(0x8d4e24);
const Color kWoodDark = Color::Rgb(0x4a2410);
const Color kTrack = Color::Rgb(0x173b2a);

// Unit vector for an angle: 0 points right and 90 points up. Callers multiply it by a radius.
Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Segment k spans the angles 90 - 30(k + 1) to 90 - 30k, counter-clockwise from three o'clock.
float SegmentMiddle(int segment) {
    // Segment 0 gives 75, just right of the top, and segment 3 gives -15, just below three
    // o'clock.
    return 90 - kSegmentDegrees * (segment + 0.5f);
}

// The polygon is the centre plus seven arc points in the ring's 0..1 box, where a radius of 0.5 is
// the ring's edge. Segment 0 runs from 60 to 90 degrees. The steps are small whole numbers, exact
// in a float, so the last one lands on 30.
void Wedge(GameObject& ring, int segment) {
    engine::Image& wedge =
        Shape(Fill("segment", &ring), ImageShape::Polygon, RouletteSegmentColor(segment));
    wedge.points = {{0.5f, 0.5f}};
    const float from = 90 - kSegmentDegrees * (segment + 1);
    for (float step = 0; step <= kSegmentDegrees; step += 5) {
        wedge.points.push_back(Vec2{0.5f, 0.5f} + Direction(from + step) * 0.5f);
    }
}

// A bar on the edge where the segment begins, centred halfway between the radii and turned so its
// length runs outwards. With radii of 345 and 455 it is 110 long and centred at 400.
void Fret(GameObject& ring, int segment, float inner, float outer) {
    const float degrees = 90 - kSegmentDegrees * segment;
    GameObject& fret = Node("fret", &ring, {0.5f, 0.5f}, Direction(degrees) * ((inner + outer) / 2),
                            {outer - inner, 5});
    fret.rect().rotation = degrees;
    Shape(fret, ImageShape::Rectangle, palette::kGold);
}

// The label starts empty and is filled in through RouletteWheel::segmentLabels. Its box and font
// have fixed sizes that don't follow the wheel's diameter.
engine::Label& Number(GameObject& ring, int segment, float radius) {
    const float degrees = SegmentMiddle(segment);
    GameObject& place = Node("betLabels:" + std::to_string(segment), &ring, {0.5f, 0.5f},
                             Direction(degrees) * radius, {96, 70});
    place.rect().rotation = degrees - 90;  // the number's top faces outwards
    return Text(place, "", 52, Color::White(), engine::Alignment::MiddleCenter, true);
}

GameObject& Plate(GameObject& wheel, float diameter) {
    GameObject& plate = Node("rotatePlate", &wheel, {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
    engine::Image& wood = Shape(plate, ImageShape::Circle, kWood);
    wood.gradient = engine::Image::Gradient{kWoodDark, engine::GradientDirection::Vertical};
    wood.outline = engine::Image::Outline{palette::kGold, 6};
    // Each bar crosses the whole plate, so four of them make eight arms 45 degrees apart; the
    // studs below sit midway between arms, and the hub comes last to cover the crossing.
    for (float degrees : {0.0f, 45.0f, 90.0f, 135.0f}) {
        GameObject& spoke =
            Node("spoke", &plate, {0.5f, 0.5f}, {0, 0}, {diameter * 0.86f, diameter * 0.035f});
        spoke.rect().rotation = degrees;
        Rounded(spoke, palette::kGold, diameter * 0.017f);
    }
    for (float degrees : {22.5f, 112.5f, 202.5f, 292.5f}) {
        Shape(Node("stud", &plate, {0.5f, 0.5f}, Direction(degrees) * (diameter * 0.3f),
                   {diameter * 0.07f, diameter * 0.07f}),
              ImageShape::Circle, palette::kGold.WithAlpha(0.85f));
    }
    Shape(Node("hub", &plate, {0.5f, 0.5f}, {0, 0}, {diameter * 0.22f, diameter * 0.22f}),
          ImageShape::Circle, palette::kGold)
        .outline = engine::Image::Outline{kWoodDark, 4};
    return plate;
}

}  // namespace

Color RouletteSegmentColor(int segment) {
    // With an even number of segments the colours also alternate where the last one, 11 and black,
    // meets 0, which is red.
    return segment % 2 == 0 ? Color::Rgb(0xc62828) : Color::Rgb(0x1c1c28);
}

RouletteWheel RouletteWheelPicture(const std::string& name, GameObject* parent, Vec2 position,
                                   float diameter) {
    GameObject& wheel = Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter});
    Shape(Node("shadow", &wheel, {0.5f, 0.5f}, {10, -16}, {diameter, diameter}), ImageShape::Circle,
          Color::Rgb(0x000000, 0.35f));
    engine::Image& rim = Shape(Fill("rim", &wheel), ImageShape::Circle, kWood);
    rim.gradient = engine::Image::Gradient{kWoodDark, engine::GradientDirection::Vertical};
    rim.outline = engine::Image::Outline{palette::kGold, 8};

    const float outer = diameter * 0.455f;
    const float inner = diameter * 0.345f;
    GameObject& ring = Node("segments", &wheel, {0.5f, 0.5f}, {0, 0}, {outer * 2, outer * 2});
    std::vector<engine::Label*> labels;
    for (int segment = 0; segment < kSegments; ++segment) {
        Wedge(ring, segment);
    }
    // The wedges reach the centre, so this disc covers them up to the inner radius and leaves a
    // coloured band. It must come after the wedges and before the frets and numbers.
    Shape(Node("track", &wheel, {0.5f, 0.5f}, {0, 0}, {inner * 2, inner * 2}), ImageShape::Circle,
          kTrack)
        .outline = engine::Image::Outline{palette::kGold, 5};
    for (int segment = 0; segment < kSegments; ++segment) {
        Fret(wheel, segment, inner, outer);
        // Pushed in segment order, which is what makes a label's index its segment. The pointers
        // don't own the labels, which belong to the wheel's objects.
        labels.push_back(&Number(wheel, segment, (inner + outer) / 2));
    }
    GameObject& plate = Plate(wheel, diameter * 0.5f);
    // At 0.3 of the diameter the ball circles between the plate's edge at 0.25 and the coloured
    // band's inner edge at 0.345.
    return {wheel, plate, labels, diameter * 0.3f};
}

GameObject& ChipPicture(const std::string& name, GameObject* parent, Vec2 position, float diameter,
                        Color color) {
    GameObject& chip = Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter});
    Shape(Node("shadow", &chip, {0.5f, 0.5f}, {3, -5}, {diameter, diameter}), ImageShape::Circle,
          Color::Rgb(0x000000, 0.4f));
    Shape(Fill("disc", &chip), ImageShape::Circle, color).outline =
        engine::Image::Outline{Color::Rgb(0x000000, 0.35f), 3};
    // Eight dashes, each from 0.32 to 0.48 of the diameter, lie between the inner disc's edge at
    // 0.28 and the chip's at 0.5.
    for (float degrees = 0; degrees < 360; degrees += 45) {
        GameObject& dash = Node("dash", &chip, {0.5f, 0.5f}, Direction(degrees) * (diameter * 0.4f),
                                {diameter * 0.16f, diameter * 0.09f});
        dash.rect().rotation = degrees;
        Shape(dash, ImageShape::Rectangle, Color::White());
    }
    Shape(Node("centre", &chip, {0.5f, 0.5f}, {0, 0}, {diameter * 0.56f, diameter * 0.56f}),
          ImageShape::Circle, color)
        .outline = engine::Image::Outline{Color::White().WithAlpha(0.8f), 2};
    return chip;
}

// The ball starts at its parent's centre, and the caller moves it from there.
GameObject& BallPicture(const std::string& name, GameObject* parent, float diameter) {
    GameObject& ball = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
    Shape(Node("shadow", &ball, {0.5f, 0.5f}, {4, -5}, {diameter, diameter}), ImageShape::Circle,
          Color::Rgb(0x000000, 0.45f));
    engine::Image& sphere = Shape(Fill("sphere", &ball), ImageShape::Circle, Color::White());
    sphere.gradient =
        engine::Image::Gradient{Color::Rgb(0xb0b8c8), engine::GradientDirection::Vertical};
    Shape(Node("shine", &ball, {0.5f, 0.5f}, {-diameter * 0.15f, diameter * 0.18f},
               {diameter * 0.32f, diameter * 0.32f}),
          ImageShape::Circle, Color::White());
    return ball;
}

}  // namespace game::kit
