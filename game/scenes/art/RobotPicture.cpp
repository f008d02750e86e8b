/*
 * Builds a robot from parts placed at fixed canvas offsets around the root's centre, y upwards.
 * RobotPicture makes the root, then Suit and Head hang their parts directly under it; Head runs
 * second so that the head covers the top of the neck. The look supplies the colours that differ
 * between robots, and the steel and visor colours are shared by them all.
 */
#include "game/scenes/art/RobotPicture.h"

#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::ImageShape;
using engine::Vec2;

const Color kSteel = Color::Rgb(0xb8c4d6);
const Color kSteelDark = Color::Rgb(0x5d6b82);
const Color kVisor = Color::Rgb(0x14203a);

// Scales the three colour channels and leaves alpha alone. `keep` is the share that stays, from 0
// for black to 1 for no change; nothing is clamped.
Color Darker(Color color, float keep) {
    return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

void Suit(engine::GameObject& robot, const RobotLook& look) {
    // The neck spans -110 to -40. The body reaches up to -95 and the head down to -55, so both of
    // its ends are hidden as long as it is drawn first.
    Part(robot, "neck", {0, -75}, {90, 70}, ImageShape::Rectangle, kSteelDark);
    engine::Image& body =
        Part(robot, "body", {0, -160}, {300, 130}, ImageShape::RoundedRectangle, look.suit);
    body.cornerRadius = 40;
    body.gradient =
        engine::Image::Gradient{Darker(look.suit, 0.6f), engine::GradientDirection::Vertical};
    Part(robot, "collar", {0, -108}, {120, 40}, ImageShape::Polygon, Color::White()).points = {
        {0, 1}, {1, 1}, {0.5f, 0}};
    Part(robot, "bowLeft", {-34, -112}, {60, 44}, ImageShape::Polygon, look.bowTie).points = {
        {0, 0}, {1, 0.5f}, {0, 1}};
    Part(robot, "bowRight", {34, -112}, {60, 44}, ImageShape::Polygon, look.bowTie).points = {
        {1, 0}, {0, 0.5f}, {1, 1}};
    // The bow's halves point inwards and stop 4 units short of the middle on either side; the
    // knot, 12 in radius, covers the gap and both tips.
    Part(robot, "bowKnot", {0, -112}, {24, 24}, ImageShape::Circle, Darker(look.bowTie, 0.7f));
}

void Head(engine::GameObject& robot, const RobotLook& look) {
    Part(robot, "antenna", {0, 175}, {14, 70}, ImageShape::Rectangle, kSteelDark);
    Part(robot, "antennaBall", {0, 215}, {42, 42}, ImageShape::Circle, look.antennaBall);
    Part(robot, "earLeft", {-165, 60}, {40, 110}, ImageShape::RoundedRectangle, kSteelDark);
    Part(robot, "earRight", {165, 60}, {40, 110}, ImageShape::RoundedRectangle, kSteelDark);
    engine::Image& head =
        Part(robot, "head", {0, 60}, {300, 230}, ImageShape::RoundedRectangle, kSteel);
    head.cornerRadius = 60;
    head.gradient =
        engine::Image::Gradient{Color::Rgb(0x7d8ba3), engine::GradientDirection::Vertical};
    head.outline = engine::Image::Outline{Color::Rgb(0x3c4658), 6};
    Part(robot, "visor", {0, 85}, {240, 100}, ImageShape::RoundedRectangle, kVisor).cornerRadius =
        40;
    Part(robot, "eyeLeft", {-55, 85}, {56, 56}, ImageShape::Circle, look.eyes);
    Part(robot, "eyeRight", {55, 85}, {56, 56}, ImageShape::Circle, look.eyes);
    // Both glints are shifted by the same {10, 12} from their eyes, not mirrored, as if lit from
    // one side.
    Part(robot, "glintLeft", {-45, 97}, {16, 16}, ImageShape::Circle, Color::White());
    Part(robot, "glintRight", {65, 97}, {16, 16}, ImageShape::Circle, Color::White());
    Part(robot, "mouth", {0, 0}, {150, 36}, ImageShape::RoundedRectangle, kVisor).cornerRadius = 14;
    // Five bars 26 apart run from -56 to 56, within the mouth's 75 on either side.
    for (int tooth = -2; tooth <= 2; ++tooth) {
        Part(robot, "grille", {tooth * 26.0f, 0}, {8, 24}, ImageShape::Rectangle,
             look.eyes.WithAlpha(0.8f));
    }
}

}  // namespace

engine::GameObject& RobotPicture(const std::string& name, engine::GameObject* parent, Vec2 position,
                                 const RobotLook& look, float scale) {
    engine::GameObject& robot = Node(name, parent, {0.5f, 0.5f}, position, {360, 380});
    // The offsets are plain constants, so the size is changed by scaling the root; `position`
    // stays in the parent's units.
    robot.rect().localScale = {scale, scale};
    Suit(robot, look);
    Head(robot, look);
    return robot;
}

}  // namespace game::kit
