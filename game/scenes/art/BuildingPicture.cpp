/*
 * Draws a village building from simple shapes inside a 360 by 360 box. BuildingPicture creates the
 * box, sets its pivot on the ground and passes it to the drawing function for the requested kind.
 * Those functions share Wall, Windows and Roof where they fit, and anchor nearly everything to the
 * middle of the bottom edge, so a part's y is its height above the ground.
 */
#include "game/scenes/art/BuildingPicture.h"

#include <vector>

#include "game/scenes/SceneKit.h"
#include "game/scenes/Season2Pieces.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr Vec2 kBox{360, 360};
const Color kWindow = Color::Rgb(0xfff1a8);

// `at` is the middle of the roof, so it has to be matched to the wall by hand. On the farm a 130
// high roof at 230 starts at 165, overlapping the 170 high wall by 5.
void Roof(GameObject& picture, Vec2 at, Vec2 size, Color color) {
    engine::Image& roof =
        Shape(Node("roof", &picture, {0.5f, 0}, at, size), ImageShape::Polygon, color);
    // Corners in the rectangle's own 0..1 space: a base along the bottom and a peak at the top
    // middle.
    roof.points = {{0, 0}, {1, 0}, {0.5f, 1}};
}

void Windows(GameObject& wall, int columns, int rows) {
    const Vec2 size = wall.rect().sizeDelta;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Middle of each grid cell, measured from the middle of the wall. Two columns on a 220
            // wide wall give -55 and 55; four rows on a 320 high one give -120, -40, 40 and 120.
            const Vec2 at{size.x * (column + 0.5f) / columns - size.x / 2,
                          size.y * (row + 0.5f) / rows - size.y / 2};
            Rounded(Node("window", &wall, {0.5f, 0.5f}, at, {44, 44}), kWindow, 8);
        }
    }
}

// Placed at half its height so its foot rests on the ground. The wall is returned so windows and
// doors can become its children and be positioned relative to it.
GameObject& Wall(GameObject& picture, Vec2 size, Color color) {
    GameObject& wall = Node("wall", &picture, {0.5f, 0}, {0, size.y / 2}, size);
    Rounded(wall, color, 12).outline = engine::Image::Outline{palette::kInk, 5};
    return wall;
}

void Farm(GameObject& picture) {
    GameObject& barn = Wall(picture, {260, 170}, season2::kBrick);
    Roof(picture, {0, 230}, {320, 130}, season2::kWood);
    Rounded(Node("door", &barn, {0.5f, 0}, {0, 50}, {80, 100}), season2::kWood, 6);
    Rounded(Node("hay", &picture, {0, 0}, {40, 35}, {90, 70}), palette::kGold, 20);
}

void House(GameObject& picture) {
    Windows(Wall(picture, {220, 160}, palette::kCream), 2, 1);
    Roof(picture, {0, 220}, {280, 140}, season2::kBrick);
    Rounded(Node("chimney", &picture, {0.5f, 0}, {70, 260}, {34, 70}), season2::kBrick, 4);
}

void Flat(GameObject& picture) {
    Windows(Wall(picture, {200, 320}, season2::kSteel), 2, 4);
    Rounded(Node("rooftop", &picture, {0.5f, 0}, {0, 330}, {220, 20}), palette::kInk, 6);
}

void Island(GameObject& picture) {
    Shape(Node("sea", &picture, {0.5f, 0}, {0, 40}, {340, 80}), ImageShape::Ellipse, palette::kSky);
    Shape(Node("sand", &picture, {0.5f, 0}, {0, 60}, {240, 70}), ImageShape::Ellipse,
          palette::kGold);
    Rounded(Node("palm", &picture, {0.5f, 0}, {-20, 160}, {24, 180}), season2::kWood, 10);
    // The trunk reaches from 70 to 250, and the three leaves cross at its top end, the last one
    // standing upright.
    for (float tilt : {-30.0f, 30.0f, 90.0f}) {
        GameObject& leaf = Node("palmLeaf", &picture, {0.5f, 0}, {-20, 250}, {170, 44});
        leaf.rect().rotation = tilt;
        Shape(leaf, ImageShape::Ellipse, season2::kDeepMeadow);
    }
}

}  // namespace

GameObject& BuildingPicture(const std::string& name, GameObject* parent, Vec2 position,
                            Building building) {
    GameObject& picture = Node(name, parent, {0.5f, 0.5f}, position, kBox);
    picture.rect().pivot = {0.5f, 0};  // it grows up from the ground
    // `position` means the centre of the box, but the pivot is now its bottom edge, so the anchor
    // moves down by half the height. A y of 10 becomes -170, and the box still spans -170 to 190.
    picture.rect().anchoredPosition.y -= kBox.y / 2;
    // Covers every value of Building; a new one needs a case here, or its picture stays an empty
    // box.
    switch (building) {
        case Building::Farm:
            Farm(picture);
            break;
        case Building::House:
            House(picture);
            break;
        case Building::Flat:
            Flat(picture);
            break;
        case Building::Island:
            Island(picture);
            break;
    }
    return picture;
}

}  // namespace game::kit
