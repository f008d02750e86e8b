/*
 * Builds the season-2 sky decorations and a centred row of four balance goals near the bottom
 * edge. The clouds come first because the goal component keeps a reference to their container,
 * while the lamps depend on neither. Badges, captions and thresholds are created at once, but the
 * star is handed over as a builder function, so the component can make one under a badge when it
 * needs it.
 */
#include "game/scenes/Ses2Goals.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/scenes/SceneKit.h"
#include "game/season2/checkScore.h"
#include "game/season2/discomode.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

struct Goal {
    std::int32_t balance;
    const char* caption;
};
constexpr std::array<Goal, 4> kGoals{
    {{1'000, "1K"}, {10'000, "10K"}, {100'000, "100K"}, {1'000'000, "1M"}}};
constexpr float kBadge = 108;
constexpr float kBadgeGap = 122;

// Sizes are fractions of the width, so a cloud keeps its proportions: a width of 260 gives a box
// 117 high, a base 72.8 high and round puffs 109.2 and 130 wide.
void Cloud(GameObject& sky, Vec2 at, float width) {
    GameObject& cloud = Node("cloud", &sky, {0.5f, 0.5f}, at, {width, width * 0.45f});
    const Color puff = Color::White().WithAlpha(0.75f);
    Shape(Node("puff", &cloud, {0.5f, 0}, {0, width * 0.14f}, {width, width * 0.28f}),
          ImageShape::Ellipse, puff);
    Shape(Node("puff", &cloud, {0.35f, 0.5f}, {0, 0}, {width * 0.42f, width * 0.4f}),
          ImageShape::Circle, puff);
    Shape(Node("puff", &cloud, {0.62f, 0.6f}, {0, 0}, {width * 0.5f, width * 0.48f}),
          ImageShape::Circle, puff);
}

GameObject& Clouds() {
    GameObject& sky = Fill("clouds", nullptr);
    Cloud(sky, {-420, 300}, 260);
    Cloud(sky, {440, 120}, 220);
    Cloud(sky, {-450, -180}, 200);
    return sky;
}

// Party bulbs hang beside the big glimbo; they light up only for the disco party.
void DiscoLamps() {
    GameObject& lamps = Fill("discoLamps", nullptr);
    for (float x : {-480.0f, 480.0f}) {
        for (int i = 0; i < 4; ++i) {
            // Each column places its bulbs at y 230, 90, -50 and -190.
            GameObject& lamp =
                Node("discomode", &lamps, {0.5f, 0.5f}, {x, 230 - 140 * float(i)}, {48, 48});
            lamp.AddComponent<discomode>().sprite =
                engine::RefTo(&Shape(lamp, ImageShape::Circle, Color::White()));
        }
    }
}

// A reached goal wears a star.
GameObject& Star(GameObject* badge) {
    GameObject& star = Node("xgam", badge, {0.5f, 0.5f}, {0, 3}, {kBadge - 20, kBadge - 20});
    engine::Image& shape = Shape(star, ImageShape::Polygon, palette::kGold);
    // Fractions of the star's box, going round from the top tip with outer tips and inner notches
    // alternating.
    shape.points = {{0.5f, 1},     {0.62f, 0.65f}, {1, 0.62f},   {0.7f, 0.4f}, {0.8f, 0.02f},
                    {0.5f, 0.25f}, {0.2f, 0.02f},  {0.3f, 0.4f}, {0, 0.62f},   {0.38f, 0.65f}};
    shape.outline = engine::Image::Outline{Color::Rgb(0xb8860b), 4};
    return star;
}

void Goals(GameObject& clouds) {
    auto& goals = GameObject::Create("checkScore").AddComponent<checkScore>();
    goals.xgam = Star;
    goals.clouds = engine::RefTo(&clouds);
    for (std::size_t i = 0; i < kGoals.size(); ++i) {
        // Centres the row: x is -183, -61, 61 and 183, leaving 14 units between badges. The 1.5 is
        // half of the last index, so it has to change if kGoals grows.
        const float x = (float(i) - 1.5f) * kBadgeGap;
        GameObject& badge =
            Node("targets:" + std::to_string(i), nullptr, {0.5f, 0}, {x, 110}, {kBadge, kBadge});
        Shape(badge, ImageShape::Circle, Color::Rgb(0x000000, 0.35f)).outline =
            engine::Image::Outline{palette::kGold.WithAlpha(0.6f), 4};
        GameObject& caption = Fill("labels:" + std::to_string(i), &badge);
        goals.labels[i] = engine::RefTo(&Text(caption, kGoals[i].caption, 30, palette::kCream,
                                              engine::Alignment::MiddleCenter, true));
        // Slot i of labels, targets and thresholds must describe the same goal, so the three are
        // filled in one pass.
        goals.targets[i] = engine::RefTo(&badge);
        goals.thresholds[i] = kGoals[i].balance;
    }
}

}  // namespace

void Ses2Goals() {
    GameObject& clouds = Clouds();
    DiscoLamps();
    Goals(clouds);
}

}  // namespace game::scenes
