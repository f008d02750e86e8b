/*
 * Turns a costume name into a template that draws it from shapes. CostumePicture looks the name up
 * in the table from Pictures and wraps the drawing function found; when the template runs, it adds
 * a filling "picture" child to the parent, and the function puts its parts there. Parts go through
 * PicturePart, directly or by way of Polygon and Cone, which converts fractions of the parent's
 * box to units. Parts that should cover others are added after them.
 */
#include "game/scenes/art/CostumePictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

const Color kNight = Color::Rgb(0x26233a);
const Color kFur = Color::Rgb(0xfdfdfd);

// A part at `centre` (fractions of the box) and `size` in box widths, so a round part
// stays round whatever the box's shape.
engine::Image& PicturePart(GameObject& picture, const char* name, Vec2 centre, Vec2 size,
                           ImageShape shape, Color color) {
    // The box is the picture's parent, so the picture must already be attached and the parent
    // sized before anything is drawn. Offsets are worked out once, and a later resize doesn't
    // recompute them.
    const Vec2 box = picture.parent()->rect().sizeDelta;
    GameObject& part =
        Node(name, &picture, {0.5f, 0.5f},
             Vec2{(centre.x - 0.5f) * box.x, (centre.y - 0.5f) * box.y}, size * box.x);
    return Shape(part, shape, color);
}

// `points` are corners in the part's own 0..1 rectangle, with y going up, so they stretch with
// `size`.
engine::Image& Polygon(GameObject& picture, const char* name, Vec2 centre, Vec2 size, Color color,
                       std::vector<Vec2> points) {
    engine::Image& image = PicturePart(picture, name, centre, size, ImageShape::Polygon, color);
    image.points = std::move(points);
    return image;
}

// Seventeen points along an arch from (1, 0) over (0.5, 1) to (0, 0). Closing the polygon gives
// the flat lower edge, and the sine isn't halved, so the arch fills the full height.
std::vector<Vec2> Dome() {
    std::vector<Vec2> points;
    for (int i = 0; i <= 16; ++i) {
        const float angle = std::numbers::pi_v<float> * float(i) / 16;
        points.push_back({0.5f + 0.5f * std::cos(angle), std::sin(angle)});
    }
    return points;
}

// Five points and five notches, alternating every 36 degrees from the top. Corner 0 is the tip at
// (0.5, 1); corner 1, at 126 degrees and reach 0.2, is the notch near (0.38, 0.66).
std::vector<Vec2> Star() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + float(i) / 5);
        const float reach = i % 2 ? 0.2f : 0.5f;
        points.push_back({0.5f + reach * std::cos(angle), 0.5f + reach * std::sin(angle)});
    }
    return points;
}

// `tip` is where the peak sits across the cone's own width, not the box's: 0.5 is upright and
// larger values lean right. Anything placed on the peak has to follow it.
void Cone(GameObject& picture, Color top, Color bottom, float tip) {
    Polygon(picture, "cone", {0.5f, 0.56f}, {0.62f, 0.58f}, top, {{0, 0}, {1, 0}, {tip, 1}})
        .gradient = engine::Image::Gradient{bottom, engine::GradientDirection::Vertical};
}

void SantaHat(GameObject& picture) {
    Cone(picture, Color::Rgb(0xe53945), Color::Rgb(0x9e1b2a), 0.82f);
    // Follows the leaning peak: 0.5 + (0.82 - 0.5) * 0.62 is about 0.7 of the box width. Changing
    // the tip above means moving this too.
    PicturePart(picture, "pompom", {0.7f, 0.93f}, {0.17f, 0.17f}, ImageShape::Circle, kFur);
    PicturePart(picture, "brim", {0.5f, 0.17f}, {0.84f, 0.19f}, ImageShape::RoundedRectangle, kFur)
        .cornerRadius = 40;
}

void TopHat(GameObject& picture) {
    PicturePart(picture, "crown", {0.5f, 0.56f}, {0.5f, 0.54f}, ImageShape::RoundedRectangle,
                kNight)
        .cornerRadius = 10;
    PicturePart(picture, "band", {0.5f, 0.3f}, {0.5f, 0.09f}, ImageShape::Rectangle,
                palette::kBerry);
    PicturePart(picture, "brim", {0.5f, 0.14f}, {0.86f, 0.1f}, ImageShape::RoundedRectangle, kNight)
        .cornerRadius = 20;
}

void CoconutHat(GameObject& picture) {
    // Added before the shell, which then covers the leaf's inner end so that it seems to grow from
    // behind.
    Polygon(picture, "leaf", {0.74f, 0.62f}, {0.36f, 0.18f}, palette::kLime,
            {{0, 0.5f}, {0.5f, 1}, {1, 0.6f}, {0.5f, 0}})
        .rect()
        .rotation = 35;
    engine::Image& shell =
        Polygon(picture, "shell", {0.5f, 0.38f}, {0.78f, 0.46f}, Color::Rgb(0x8d5a34), Dome());
    shell.gradient =
        engine::Image::Gradient{Color::Rgb(0x5c3a21), engine::GradientDirection::Vertical};
    shell.outline = engine::Image::Outline{Color::Rgb(0x3e2614), 5};
    for (float x : {0.3f, 0.45f, 0.6f}) {
        PicturePart(picture, "fibre", {x, 0.34f}, {0.02f, 0.14f}, ImageShape::Rectangle,
                    Color::Rgb(0x3e2614, 0.6f))
            .rect()
            .rotation = (x - 0.45f) * 120;
    }
}

void PartyHat(GameObject& picture) {
    Cone(picture, palette::kSky, Color::Rgb(0x1e88e5), 0.5f);
    for (Vec2 dot : {Vec2{0.42f, 0.3f}, Vec2{0.58f, 0.45f}, Vec2{0.47f, 0.62f}}) {
        PicturePart(picture, "dot", dot, {0.07f, 0.07f}, ImageShape::Circle, palette::kGold);
    }
    PicturePart(picture, "pompom", {0.5f, 0.95f}, {0.13f, 0.13f}, ImageShape::Circle,
                palette::kBerry);
}

void WizardHat(GameObject& picture) {
    Cone(picture, Color::Rgb(0x5e35b1), Color::Rgb(0x311b92), 0.66f);
    PicturePart(picture, "brim", {0.5f, 0.16f}, {0.95f, 0.14f}, ImageShape::Ellipse,
                Color::Rgb(0x311b92));
    Polygon(picture, "star", {0.44f, 0.46f}, {0.16f, 0.16f}, palette::kGold, Star());
    Polygon(picture, "star", {0.6f, 0.68f}, {0.1f, 0.1f}, palette::kGold, Star());
}

void Tricorn(GameObject& picture) {
    // The corners run round from the left tip. The brim's tips are at 0.15 and its middle dips to
    // 0, which gives the front its point.
    Polygon(picture, "hat", {0.5f, 0.38f}, {0.9f, 0.46f}, kNight,
            {{0, 0.15f}, {0.5f, 0}, {1, 0.15f}, {0.85f, 0.7f}, {0.5f, 1}, {0.15f, 0.7f}});
    PicturePart(picture, "trim", {0.5f, 0.22f}, {0.78f, 0.04f}, ImageShape::Rectangle,
                palette::kGold);
    PicturePart(picture, "skull", {0.5f, 0.45f}, {0.13f, 0.13f}, ImageShape::Circle, kFur);
}

// The eyes sit a quarter of the box in from each side.
constexpr float kLeftEye = 0.258f;
// Mirrors kLeftEye, since the two add up to 1; moving one eye means moving the other to keep the
// glasses centred.
constexpr float kRightEye = 0.742f;

// Reaches from 0.43 to 0.57 of the width. The lenses of the shades end at 0.448 and 0.552, so it
// overlaps them; the round ones end at 0.428 and 0.572, so it all but closes the gap. Narrower
// lenses would need a longer bridge.
void Bridge(GameObject& picture, Color color) {
    PicturePart(picture, "bridge", {0.5f, 0.56f}, {0.14f, 0.035f}, ImageShape::Rectangle, color);
}

void Shades(GameObject& picture) {
    for (float eye : {kLeftEye, kRightEye}) {
        PicturePart(picture, "lens", {eye, 0.5f}, {0.38f, 0.26f}, ImageShape::RoundedRectangle,
                    kNight)
            .cornerRadius = 26;
        // Shifted left on both lenses rather than mirrored, as if the light came from one side.
        PicturePart(picture, "glint", {eye - 0.07f, 0.62f}, {0.1f, 0.04f},
                    ImageShape::RoundedRectangle, Color::White().WithAlpha(0.7f));
    }
    Bridge(picture, kNight);
}

void RoundGlasses(GameObject& picture) {
    for (float eye : {kLeftEye, kRightEye}) {
        PicturePart(picture, "lens", {eye, 0.5f}, {0.34f, 0.34f}, ImageShape::Circle,
                    palette::kSky.WithAlpha(0.25f))
            .outline = engine::Image::Outline{palette::kInk, 9};
    }
    Bridge(picture, palette::kInk);
}

void MonocleMoustache(GameObject& picture) {
    PicturePart(picture, "monocle", {kRightEye, 0.5f}, {0.34f, 0.34f}, ImageShape::Circle,
                Color::White().WithAlpha(0.2f))
        .outline = engine::Image::Outline{palette::kGold, 8};
    // A negative y is allowed and lies below the box; the chain and the moustache hang under the
    // eyes this way.
    PicturePart(picture, "chain", {0.86f, -0.05f}, {0.015f, 0.3f}, ImageShape::Rectangle,
                palette::kGold);
    // `side` flips both the offset and the tilt, making the two halves mirror images.
    for (float side : {-1.0f, 1.0f}) {
        PicturePart(picture, "moustache", {0.5f + side * 0.1f, -0.04f}, {0.22f, 0.08f},
                    ImageShape::Ellipse, Color::Rgb(0x4e342e))
            .rect()
            .rotation = side * 14;
    }
}

void EyePatch(GameObject& picture) {
    PicturePart(picture, "strap", {0.5f, 0.66f}, {1.0f, 0.03f}, ImageShape::Rectangle, kNight)
        .rect()
        .rotation = -14;
    PicturePart(picture, "patch", {kLeftEye, 0.5f}, {0.3f, 0.26f}, ImageShape::Ellipse, kNight);
}

// The table is built on the first call and shared afterwards. A new costume needs its drawing
// function and an entry here, and the key is the exact name callers pass.
const std::map<std::string, std::function<void(GameObject&)>>& Pictures() {
    static const std::map<std::string, std::function<void(GameObject&)>> pictures{
        {"santa_hat", SantaHat},
        {"top_hat", TopHat},
        {"coconut", CoconutHat},
        {"party_hat", PartyHat},
        {"wizard_hat", WizardHat},
        {"tricorn", Tricorn},
        {"shades", Shades},
        {"round_glasses", RoundGlasses},
        {"monocle_moustache", MonocleMoustache},
        {"eye_patch", EyePatch},
    };
    return pictures;
}

}  // namespace

engine::Template CostumePicture(const std::string& name) {
    auto found = Pictures().find(name);
    if (found == Pictures().end()) {
        return {};
    }
    // The template keeps its own copy of the drawing function, so it can outlive this call and be
    // run for several parents. Fill comes before the drawing because the parts are measured
    // against the parent.
    return [draw = found->second](GameObject* parent) -> GameObject& {
        GameObject& picture = Fill("picture", parent);
        draw(picture);
        return picture;
    };
}

}  // namespace game::kit
