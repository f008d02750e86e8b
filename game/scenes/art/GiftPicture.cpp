/*
 * Builds a present from shapes placed and sized as fractions of `width`, while corner radii and
 * outlines keep fixed sizes. GiftPicture makes the root, then adds the burst, the box and the lid
 * in that order: later siblings are drawn over earlier ones, so the burst has to come first to lie
 * behind the rest. Opening the gift is left to the caller, which reaches the parts by their child
 * names.
 */
#include "game/scenes/art/GiftPicture.h"

#include <cmath>
#include <numbers>

#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::ImageShape;
using engine::Vec2;

const Color kWrap = Color::Rgb(0xd62839);
const Color kLid = Color::Rgb(0xb01c2e);

void Surprise(engine::GameObject& gift, float width) {
    engine::GameObject& burst =
        Node("surprise", &gift, {0.5f, 0.5f}, {0, width * 0.45f}, {width * 1.3f, width * 1.3f});
    Shape(burst, ImageShape::Circle, Color::Rgb(0xfff3b0, 0.45f));
    constexpr int kRays = 10;
    for (int i = 0; i < kRays; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kRays;
        // The dots reach out to 0.595 of the width, which keeps them inside the glow's radius of
        // 0.65.
        const float reach = width * 0.55f;
        Shape(Node("ray", &burst, {0.5f, 0.5f}, {reach * std::cos(angle), reach * std::sin(angle)},
                   {width * 0.09f, width * 0.09f}),
              ImageShape::Circle, i % 2 ? palette::kCream : palette::kGold);
    }
    Shape(Node("star", &burst, {0.5f, 0.5f}, {0, 0}, {width * 0.4f, width * 0.4f}),
          ImageShape::Circle, palette::kCream);
    burst.SetActive(false);
}

void Lid(engine::GameObject& gift, float width) {
    engine::GameObject& lid =
        Node("lid", &gift, {0.5f, 0.5f}, {0, width * 0.36f}, {width * 1.1f, width * 0.24f});
    Rounded(lid, kLid, 14).outline = engine::Image::Outline{Color::Rgb(0x000000, 0.2f), 4};
    Shape(Node("lidRibbon", &lid, {0.5f, 0.5f}, {0, 0}, {width * 0.16f, width * 0.24f}),
          ImageShape::Rectangle, palette::kGold);
    // Each loop is 0.26 wide and centred 0.13 off the middle, so the two meet on the centre line.
    // As children of the lid they move with it.
    for (float side : {-1.0f, 1.0f}) {
        Shape(Node("bow", &lid, {0.5f, 1}, {side * width * 0.13f, width * 0.07f},
                   {width * 0.26f, width * 0.17f}),
              ImageShape::Circle, palette::kGold)
            .outline = engine::Image::Outline{Color::Rgb(0x8a5a00), 4};
    }
}

}  // namespace

engine::GameObject& GiftPicture(const std::string& name, engine::GameObject* parent, Vec2 position,
                                float width) {
    engine::GameObject& gift = Node(name, parent, {0.5f, 0.5f}, position, {width, width});
    Surprise(gift, width);
    // The box spans -0.48 to 0.24 of the width around the root's centre, and the lid, centred at
    // 0.36 and 0.24 high, begins exactly at 0.24.
    engine::GameObject& box =
        Node("box", &gift, {0.5f, 0.5f}, {0, -width * 0.12f}, {width, width * 0.72f});
    Rounded(box, kWrap, 12).outline = engine::Image::Outline{Color::Rgb(0x000000, 0.2f), 4};
    Shape(Node("ribbon", &box, {0.5f, 0.5f}, {0, 0}, {width * 0.16f, width * 0.72f}),
          ImageShape::Rectangle, palette::kGold);
    Lid(gift, width);
    return gift;
}

}  // namespace game::kit
