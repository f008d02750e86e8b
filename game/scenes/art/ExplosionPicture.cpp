/*
 * Builds an explosion and the animation that plays it. ExplosionPicture stacks a flash, a star
 * with a core inside it and a ring of shards, all starting at the centre, and registers Burst as
 * the animator's state. Burst finds the parts by name and sets their pose from `t` alone, keeping
 * nothing between calls, so the names used in both functions must stay the same.
 */
#include "game/scenes/art/ExplosionPicture.h"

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

// The 36 degree step in Burst is 360 / kShards, so the two have to change together.
constexpr int kShards = 10;
constexpr float kBurstSeconds = 1.1f;
const Color kFlame = Color::Rgb(0xff7a1a);

// Corners of a star in the rectangle's 0..1 space, starting straight up.
std::vector<Vec2> Star(int spikes, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * spikes; ++i) {
        // Even corners are tips, odd ones notches at `inner` times the tip radius. Star(14, 0.45f)
        // has 28 corners, with its notches at radius 0.225.
        const float radius = i % 2 == 0 ? 0.5f : 0.5f * inner;
        const float angle = std::numbers::pi_v<float> * (0.5f + float(i) / spikes);
        points.push_back({0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)});
    }
    return points;
}

// Spreads the shards evenly round a circle, starting on the right; shard 5 of 10 flies to the
// left.
Vec2 Around(int index, float radius) {
    const float angle = 2 * std::numbers::pi_v<float> * float(index) / kShards;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// `t` runs from 0 to 1 over the burst; everything flies out fast and slows down.
void Burst(GameObject& blast, float t) {
    // Eases out: halfway through the time, `out` is already 0.75.
    const float out = 1 - (1 - t) * (1 - t);
    const float diameter = blast.rect().sizeDelta.x;
    blast.Find("flash")->rect().localScale = Vec2{1, 1} * (0.2f + out);
    // The core is a child of the star, so it grows and turns with it and needs no code of its own.
    GameObject& star = *blast.Find("star");
    star.rect().localScale = Vec2{1, 1} * (0.3f + 0.9f * out);
    star.rect().rotation = 40 * t;
    int shard = 0;
    for (GameObject* part : blast.children()) {
        if (part->name == "shard") {
            part->rect().anchoredPosition = Around(shard, 0.58f * diameter * out);
            // The counter advances only for shards, after Around has used it. Shard 3 leaves at
            // 108 degrees and starts turned by 108, so its long side points outwards.
            part->rect().rotation = 360 * t + 36.0f * shard++;
        }
    }
    // Fades slowly at first: alpha is still 0.75 at half time and reaches 0 exactly at the end.
    TintPicture(blast, Color::White().WithAlpha(1 - t * t));
}

}  // namespace

GameObject& ExplosionPicture(const std::string& name, GameObject* parent, Vec2 position,
                             float diameter) {
    GameObject& blast = Node(name, parent, {0.5f, 0.5f}, position, {diameter, diameter});
    Shape(Node("flash", &blast, {0.5f, 0.5f}, {0, 0}, {diameter, diameter}), ImageShape::Circle,
          Color::Rgb(0xfff3b0, 0.85f));
    GameObject& star = Node("star", &blast, {0.5f, 0.5f}, {0, 0}, Vec2{1, 1} * 0.91f * diameter);
    Shape(star, ImageShape::Polygon, kFlame).points = Star(14, 0.45f);
    // Sized from the blast's diameter, not the star's: 0.4 against 0.91 leaves a wide flame rim
    // around it.
    Shape(Node("core", &star, {0.5f, 0.5f}, {0, 0}, Vec2{1, 1} * 0.4f * diameter),
          ImageShape::Polygon, palette::kGold)
        .points = Star(10, 0.6f);
    for (int i = 0; i < kShards; ++i) {
        GameObject& shard = Node("shard", &blast, {0.5f, 0.5f}, {0, 0}, {70, 46});
        Shape(shard, ImageShape::Ellipse, Color::Rgb(0xffa62b)).outline =
            engine::Image::Outline{Color::Rgb(0xc46a00), 5};
    }
    blast.AddComponent<engine::Animator>().AddState({"burst", kBurstSeconds, false, Burst});
    return blast;
}

}  // namespace game::kit
