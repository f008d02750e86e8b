/*
 * Draws a fruit as two mirrored halves and animates it with two pose functions.
 * SliceableGlimboPicture builds the halves, the juice and the blade's flash, then hands Breathe
 * and FallApart to an Animator, which moves from idle to sliced once "sliced" is set. The pose
 * functions find the parts by name without checking for null, so those names must match the ones
 * given at building. No transition leads back from sliced.
 */
#include "game/scenes/art/SliceableGlimboPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Animator.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/art/Tint.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr float kFruit = kSliceableGlimboSize;
constexpr int kDrops = 7;
const Color kPeel = Color::Rgb(0xffc23d);
const Color kPeelDark = Color::Rgb(0xff9a1f);
const Color kRind = Color::Rgb(0xc46a00);
const Color kFlesh = Color::Rgb(0xfff3b8);

// Points along an ellipse arc in a 0..1 box, from `from` to `to` turns, counter-clockwise.
std::vector<Vec2> Arc(float from, float to, Vec2 centre, Vec2 radius) {
    constexpr int kSteps = 20;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float turn = from + (to - from) * float(i) / kSteps;
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        // Turns count from three o'clock: 0.25 is the top, 0.5 the left and 0.75 the bottom. Both
        // ends are included, which gives 21 points.
        points.push_back(centre + Vec2{radius.x * std::cos(angle), radius.y * std::sin(angle)});
    }
    return points;
}

// One half of the fruit; `side` is -1 for the left and 1 for the right. Both halves share
// the fruit's box, so together they make a whole glimbo.
GameObject& FruitHalf(GameObject& fruit, const char* name, float side) {
    GameObject& half = Node(name, &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
    // The left half goes from the top through the left to the bottom, and the right half from the
    // bottom through the right to the top. The polygon's closing edge is the straight cut.
    const float from = side < 0 ? 0.25f : -0.25f;
    engine::Image& peel = Part(half, "peel", {0, 0}, {kFruit, kFruit}, ImageShape::Polygon, kPeel);
    peel.points = Arc(from, from + 0.5f, {0.5f, 0.5f}, {0.46f, 0.45f});
    peel.gradient = engine::Image::Gradient{kPeelDark, engine::GradientDirection::Vertical};
    peel.outline = engine::Image::Outline{kRind, 8};
    // The cut face, shown once the halves part.
    Part(half, "flesh", {side * 9, 0}, {18, kFruit * 0.86f}, ImageShape::RoundedRectangle, kFlesh)
        .gameObject()
        .SetActive(false);
    Part(half, "eye", {side * 66, 26}, {48, 62}, ImageShape::Ellipse, palette::kInk);
    Part(half, "sparkle", {side * 66 + 11, 40}, {18, 18}, ImageShape::Circle, Color::White());
    Part(half, "blush", {side * 119, -22}, {58, 30}, ImageShape::Ellipse,
         Color::Rgb(0xff6f91, 0.55f));
    engine::Image& smile =
        Part(half, "smile", {side * 22, -40}, {44, 48}, ImageShape::Polygon, palette::kInk);
    // Each half has a quarter of an ellipse: the left runs from {0, 1} to {1, 0}, the right from
    // {0, 0} to {1, 1}. The corner added afterwards lies on the cut and closes the flat top, so
    // the two quarters join into one smile.
    smile.points = Arc(side < 0 ? 0.5f : 0.75f, side < 0 ? 0.75f : 1.0f,
                       {side < 0 ? 1.0f : 0.0f, 1.0f}, {1.0f, 1.0f});
    smile.points.push_back({side < 0 ? 1.0f : 0.0f, 1.0f});
    // Leaf and stem can't be split, so they belong to the right half and fly off with it.
    if (side > 0) {
        Part(half, "leaf", {50, 205}, {130, 60}, ImageShape::Ellipse, palette::kLime)
            .rect()
            .rotation = 25;
        Part(half, "stem", {0, 200}, {22, 60}, ImageShape::RoundedRectangle, Color::Rgb(0x7a4a21));
    }
    return half;
}

// The drops all start at the centre, hidden; FallApart spreads them by their index.
GameObject& Drops(GameObject& fruit) {
    GameObject& juice = Node("juice", &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
    for (int i = 0; i < kDrops; ++i) {
        Part(juice, "drop", {0, 0}, {26, 26}, ImageShape::Circle, kFlesh);
    }
    juice.SetActive(false);
    return juice;
}

// The scale swings between 0.97 and 1.03 and is back at 1 when t has gone from 0 to 1. Both halves
// grow about the same centre, so the seam stays closed.
void Breathe(GameObject& fruit, float t) {
    const float swell = 1 + 0.03f * std::sin(2 * std::numbers::pi_v<float> * t);
    for (const char* half : {"leftHalf", "rightHalf"}) {
        fruit.Find(half)->rect().localScale = {swell, swell};
    }
}

// The halves fly apart and fall, juice sprays from the cut, and the blade's flash fades.
void FallApart(GameObject& fruit, float t) {
    // The halves hop before dropping: the height peaks at about 47 near t = 0.13, is back at 0
    // near 0.27 and reaches -1900 at t = 1.
    const float fall = 700 * t - 2600 * t * t;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& half = *fruit.Find(side < 0 ? "leftHalf" : "rightHalf");
        half.rect().anchoredPosition = {side * 620 * t, fall};
        // Positive angles turn counter-clockwise, so both tops tip outwards.
        half.rect().rotation = -side * 110 * t;
        half.Find("flesh")->SetActive(true);
    }
    GameObject& juice = *fruit.Find("juice");
    juice.SetActive(t < 0.6f);
    for (std::size_t i = 0; i < juice.children().size(); ++i) {
        // The angles fan evenly from 27 to 153 degrees. Dividing by kDrops - 1 puts the last drop
        // at the far end, so kDrops must stay above 1 and match the number of children.
        const float angle = std::numbers::pi_v<float> * (0.15f + 0.7f * float(i) / (kDrops - 1));
        juice.children()[i]->rect().anchoredPosition = {std::cos(angle) * 560 * t,
                                                        std::sin(angle) * 520 * t - 900 * t * t};
    }
    fruit.Find("slash")->SetActive(t < 0.25f);
    // The picture stays opaque until t = 0.375, has an alpha of 0.8 at 0.5 and is clear at 1. This
    // comes last because the tint skips inactive parts, and the lines above decide which are
    // active.
    TintPicture(fruit, Color::White().WithAlpha(std::clamp(1.6f - 1.6f * t, 0.0f, 1.0f)));
}

}  // namespace

GameObject& SliceableGlimboPicture(const std::string& name, GameObject* parent) {
    GameObject& fruit = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
    FruitHalf(fruit, "leftHalf", -1);
    FruitHalf(fruit, "rightHalf", 1);
    Drops(fruit);
    GameObject& slash = Node("slash", &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit * 1.5f, 24});
    // Turned upright, the long ellipse lies along the cut between the halves.
    slash.rect().rotation = 90;
    Shape(slash, ImageShape::Ellipse, Color::White());
    slash.SetActive(false);
    auto& animator = fruit.AddComponent<engine::Animator>();
    animator.AddState({"idle", 1.6f, true, Breathe});
    animator.AddState({"sliced", 1.0f, false, FallApart});
    animator.AddTransition({"idle", "sliced", {engine::Animator::Condition::If("sliced")}});
    return fruit;
}

}  // namespace game::kit
