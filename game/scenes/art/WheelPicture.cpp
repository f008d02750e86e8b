/*
 * Draws a prize wheel and its pointer. WheelPicture makes a fixed rim with bulbs and, as its
 * sibling, a disc that holds the sectors and the hub; it returns the disc, so turning it leaves
 * the rim still. Sector 0 is centred at the top and the others follow clockwise, each built
 * upright by Wedge and then rotated into place. The labels come back empty through `labels`, in
 * sector order.
 */
#include "game/scenes/art/WheelPicture.h"

#include <cmath>
#include <numbers>

#include "engine/ui/CachedPicture.h"
#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::ImageShape;
using engine::Vec2;

constexpr int kArcSteps = 8;

// A slice of the disc centred on the top, in the sector's own 0..1 space.
std::vector<Vec2> Wedge(float degrees) {
    std::vector<Vec2> points{{0.5f, 0.5f}};
    const float half = degrees * 0.5f * std::numbers::pi_v<float> / 180;
    for (int i = 0; i <= kArcSteps; ++i) {
        // Runs clockwise from the left edge to the right one. A 60-degree wedge goes from 120 to
        // 60 degrees in steps of 7.5.
        const float angle = std::numbers::pi_v<float> / 2 + half - 2 * half * float(i) / kArcSteps;
        points.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    return points;
}

void Sector(engine::GameObject& disc, int index, float step, Color color,
            const std::string& labelName, std::vector<engine::Label*>& labels) {
    const float diameter = disc.rect().sizeDelta.x;
    engine::GameObject& sector = Node("sector", &disc, {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
    // Negative angles turn clockwise. With eight sectors the step is 45, so sector 2 sits at -90,
    // at three o'clock, and turning the disc by +90 brings it to the top. The label is a child of
    // the sector and turns along with it.
    sector.rect().rotation = -step * float(index);
    engine::Image& slice = Shape(sector, ImageShape::Polygon, color);
    slice.points = Wedge(step);
    slice.outline = engine::Image::Outline{Color::Rgb(0xffffff, 0.55f), 4};
    // Out where the sector is wide enough for its whole box, so a word stays inside it.
    engine::GameObject& place = Node(labelName + ":" + std::to_string(index), &sector, {0.5f, 0.5f},
                                     {0, diameter * 0.36f}, {diameter * 0.17f, diameter * 0.08f});
    // Appended without clearing the vector first, so the caller must pass an empty one for a
    // label's index to equal its sector. The pointers don't own the labels.
    labels.push_back(&Text(place, "", int(diameter * 0.05f), Color::White(),
                           engine::Alignment::MiddleCenter, true));
}

}  // namespace

engine::GameObject& WheelPicture(const std::string& name, engine::GameObject* parent, Vec2 position,
                                 float diameter, const std::vector<Color>& sectorColors,
                                 const std::string& labelName,
                                 std::vector<engine::Label*>& labels) {
    // The rim is made before the disc so that the disc is drawn over it. Its name is the disc's
    // with "Rim" added, which is how a caller can find it.
    engine::GameObject& rim =
        Node(name + "Rim", parent, {0.5f, 0.5f}, position, {diameter * 1.08f, diameter * 1.08f});
    Shape(rim, ImageShape::Circle, palette::kGold).outline =
        engine::Image::Outline{Color::Rgb(0x8a5a00), 8};
    for (int bulb = 0; bulb < 24; ++bulb) {
        const float angle = 2 * std::numbers::pi_v<float> * float(bulb) / 24;
        // Halfway between the disc's edge at 0.5 and the rim's at 0.54, so the bulbs sit on the
        // visible gold band.
        const float radius = diameter * 0.52f;
        Shape(Node("bulb", &rim, {0.5f, 0.5f}, {radius * std::cos(angle), radius * std::sin(angle)},
                   {22, 22}),
              ImageShape::Circle, bulb % 2 ? Color::White() : palette::kCream.WithAlpha(0.7f));
    }
    engine::GameObject& disc = Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter});
    // It turns whole and its drawing stays, so it is drawn once and turned as one picture.
    disc.AddComponent<engine::CachedPicture>();
    // Equal shares of the circle. With no colours the loop below doesn't run, and the disc gets
    // just its hub.
    const float step = 360.0f / float(sectorColors.size());
    for (std::size_t i = 0; i < sectorColors.size(); ++i) {
        Sector(disc, int(i), step, sectorColors[i], labelName, labels);
    }
    engine::GameObject& hub =
        Node("hub", &disc, {0.5f, 0.5f}, {0, 0}, {diameter * 0.16f, diameter * 0.16f});
    Shape(hub, ImageShape::Circle, palette::kGold).outline =
        engine::Image::Outline{Color::Rgb(0x8a5a00), 6};
    Shape(Node("hubStar", &hub, {0.5f, 0.5f}, {0, 0}, {diameter * 0.06f, diameter * 0.06f}),
          ImageShape::Circle, palette::kCream);
    return disc;
}

engine::GameObject& WheelPointer(const std::string& name, engine::GameObject* parent, Vec2 tip,
                                 float width) {
    const float height = width * 1.3f;
    // `tip` is where the pointer touches, not its centre: the arrow's lowest point is the middle
    // of its box's bottom edge, so the box is centred half its height above. A width of 100 gives
    // a height of 130 and a centre 65 above the tip.
    engine::GameObject& pin =
        Node(name, parent, {0.5f, 0.5f}, tip + Vec2{0, height * 0.5f}, {width, height});
    Shape(Node("pinShadow", &pin, {0.5f, 0.5f}, {6, -8}, {width, height}), ImageShape::Polygon,
          Color::Rgb(0x000000, 0.3f))
        .points = {{0, 1}, {1, 1}, {0.5f, 0}};
    engine::Image& arrow = Shape(pin, ImageShape::Polygon, palette::kBerry);
    arrow.points = {{0, 1}, {1, 1}, {0.5f, 0}};
    arrow.outline = engine::Image::Outline{Color::White(), 6};
    Shape(Node("pinCap", &pin, {0.5f, 1}, {0, 0}, {width * 0.5f, width * 0.5f}), ImageShape::Circle,
          palette::kGold);
    return pin;
}

}  // namespace game::kit
