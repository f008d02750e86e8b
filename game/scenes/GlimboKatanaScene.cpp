#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/MusicTracks.h"
#include "game/effects/Bounce2d.h"
#include "game/minigames/katana/BladeTrail.h"
#include "game/minigames/katana/KatanaGameManager.h"
#include "game/minigames/katana/SwipeDetector.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/GlimboPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr float kFruit = 440;
constexpr float kSpawnY = -80;
constexpr int kDrops = 7;
const Color kSkyTop = Color::Rgb(0x2b1650);
const Color kSkyLow = Color::Rgb(0xff8a5c);
const Color kPeel = Color::Rgb(0xffc23d);
const Color kPeelDark = Color::Rgb(0xff9a1f);
const Color kRind = Color::Rgb(0xc46a00);
const Color kFlesh = Color::Rgb(0xfff3b8);
const Color kBamboo = Color::Rgb(0x2f7d4a);

// Points along an ellipse arc in a 0..1 box, from `from` to `to` turns, counter-clockwise.
std::vector<Vec2> Arc(float from, float to, Vec2 centre, Vec2 radius) {
    constexpr int kSteps = 20;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float turn = from + (to - from) * float(i) / kSteps;
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        points.push_back(centre + Vec2{radius.x * std::cos(angle), radius.y * std::sin(angle)});
    }
    return points;
}

engine::Image& Part(GameObject& parent, const char* name, Vec2 at, Vec2 size, ImageShape shape,
                    Color color) {
    return Shape(Node(name, &parent, {0.5f, 0.5f}, at, size), shape, color);
}

// One half of the fruit; `side` is -1 for the left and 1 for the right. Both halves share
// the fruit's box, so together they make a whole glimbo.
GameObject& FruitHalf(GameObject& fruit, const char* name, float side) {
    GameObject& half = Node(name, &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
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
    smile.points = Arc(side < 0 ? 0.5f : 0.75f, side < 0 ? 0.75f : 1.0f,
                       {side < 0 ? 1.0f : 0.0f, 1.0f}, {1.0f, 1.0f});
    smile.points.push_back({side < 0 ? 1.0f : 0.0f, 1.0f});
    if (side > 0) {
        Part(half, "leaf", {50, 205}, {130, 60}, ImageShape::Ellipse, palette::kLime)
            .rect()
            .rotation = 25;
        Part(half, "stem", {0, 200}, {22, 60}, ImageShape::RoundedRectangle, Color::Rgb(0x7a4a21));
    }
    return half;
}

GameObject& Drops(GameObject& fruit) {
    GameObject& juice = Node("juice", &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
    for (int i = 0; i < kDrops; ++i) {
        Part(juice, "drop", {0, 0}, {26, 26}, ImageShape::Circle, kFlesh);
    }
    juice.SetActive(false);
    return juice;
}

void Breathe(GameObject& fruit, float t) {
    const float swell = 1 + 0.03f * std::sin(2 * std::numbers::pi_v<float> * t);
    for (const char* half : {"leftHalf", "rightHalf"}) {
        fruit.Find(half)->rect().localScale = {swell, swell};
    }
}

// The halves fly apart and fall, juice sprays from the cut, and the blade's flash fades.
void FallApart(GameObject& fruit, float t) {
    const float fall = 700 * t - 2600 * t * t;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& half = *fruit.Find(side < 0 ? "leftHalf" : "rightHalf");
        half.rect().anchoredPosition = {side * 620 * t, fall};
        half.rect().rotation = -side * 110 * t;
        half.Find("flesh")->SetActive(true);
    }
    GameObject& juice = *fruit.Find("juice");
    juice.SetActive(t < 0.6f);
    for (std::size_t i = 0; i < juice.children().size(); ++i) {
        const float angle = std::numbers::pi_v<float> * (0.15f + 0.7f * float(i) / (kDrops - 1));
        juice.children()[i]->rect().anchoredPosition = {std::cos(angle) * 560 * t,
                                                        std::sin(angle) * 520 * t - 900 * t * t};
    }
    fruit.Find("slash")->SetActive(t < 0.25f);
    const Color fade = Color::White().WithAlpha(std::clamp(1.6f - 1.6f * t, 0.0f, 1.0f));
    fruit.VisitSubtree(false, [&fade](const GameObject& part) {
        if (auto* image = part.GetComponent<engine::Image>()) {
            image->tint = fade;
        }
    });
}

engine::Template BreakableGlimbo() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& fruit = Node("BreakableGlimbo", parent, {0.5f, 0.5f}, {0, 0}, {kFruit, kFruit});
        FruitHalf(fruit, "leftHalf", -1);
        FruitHalf(fruit, "rightHalf", 1);
        Drops(fruit);
        GameObject& slash = Node("slash", &fruit, {0.5f, 0.5f}, {0, 0}, {kFruit * 1.5f, 24});
        slash.rect().rotation = 90;
        Shape(slash, ImageShape::Ellipse, Color::White());
        slash.SetActive(false);
        auto& animator = fruit.AddComponent<engine::Animator>();
        animator.AddState({"idle", 1.6f, true, Breathe});
        animator.AddState({"sliced", 1.0f, false, FallApart});
        animator.AddTransition({"idle", "sliced", {engine::Animator::Condition::If("sliced")}});
        fruit.AddComponent<Bounce2d>();
        return fruit;
    };
}

// ---- the dojo ---------------------------------------------------------------------------

void Bamboo(GameObject& canvas, float x, float height, float tilt) {
    GameObject& stalk = Node("bamboo", &canvas, {0.5f, 0}, {x, height / 2 - 40}, {54, height});
    stalk.rect().rotation = tilt;
    Rounded(stalk, kBamboo, 27).gradient =
        engine::Image::Gradient{Color::Rgb(0x1d5531), engine::GradientDirection::Horizontal};
    for (float y = -height / 2 + 160; y < height / 2; y += 220) {
        Rounded(Node("bambooNode", &stalk, {0.5f, 0.5f}, {0, y}, {66, 16}), Color::Rgb(0x184a2a),
                8);
    }
    GameObject& leaf =
        Node("bambooLeaf", &stalk, {0.5f, 1}, {x < 0 ? 70.0f : -70.0f, -80}, {160, 44});
    leaf.rect().rotation = x < 0 ? -20.0f : 20.0f;
    Shape(leaf, ImageShape::Ellipse, Color::Rgb(0x3f9d5b));
}

void Dojo(GameObject& canvas) {
    Shape(canvas, ImageShape::Rectangle, kSkyLow).gradient =
        engine::Image::Gradient{kSkyTop, engine::GradientDirection::Vertical};
    Part(canvas, "sun", {0, 330}, {580, 580}, ImageShape::Circle, Color::Rgb(0xffd36b, 0.85f));
    for (Vec2 peak : {Vec2{-300, -300}, Vec2{260, -260}}) {
        Part(canvas, "mountain", peak, {900, 640}, ImageShape::Polygon, Color::Rgb(0x3a1e5c))
            .points = {{0, 0}, {0.5f, 1}, {1, 0}};
    }
    Part(canvas, "floor", {0, -760}, {1080, 400}, ImageShape::Rectangle, Color::Rgb(0x8a5a32))
        .gradient =
        engine::Image::Gradient{Color::Rgb(0x5e3a1e), engine::GradientDirection::Vertical};
    for (float x : {-470.0f, -380.0f, 400.0f, 480.0f}) {
        Bamboo(canvas, x, 1300 + std::abs(x) / 2, x < 0 ? 3.0f : -3.0f);
    }
    GameObject& block =
        Node("choppingBlock", &canvas, {0.5f, 0.5f}, {0, kSpawnY - 270}, {620, 120});
    Rounded(block, Color::Rgb(0xc98b4b), 40).outline =
        engine::Image::Outline{Color::Rgb(0x6b3e1a), 8};
    Part(block, "grain", {0, 0}, {520, 40}, ImageShape::Ellipse, Color::Rgb(0xa86c34));
}

engine::Label& CountDownText(GameObject& canvas) {
    GameObject& holder = Node("countDown", &canvas, {0.5f, 0.5f}, {0, 470}, {1000, 300});
    engine::Label& text = Text(holder, "", 190, palette::kInk, Alignment::MiddleCenter, true);
    holder.AddComponent<Bounce2d>();
    return text;
}

void ScoreBadge(GameObject& canvas, KatanaGameManager& manager) {
    GameObject& badge = Node("scoreBadge", &canvas, {0.5f, 0.5f}, {0, 700}, {420, 110});
    Rounded(badge, Color::Rgb(0x000000, 0.35f), 55).outline =
        engine::Image::Outline{palette::kGold, 5};
    GlimboPicture("scoreGlimbo", &badge, {-150, 0}, 80);
    engine::Label& score = Text(Node("scoreText", &badge, {0.5f, 0.5f}, {40, 0}, {300, 90}), "", 60,
                                palette::kGold, Alignment::MiddleCenter, true);
    Live(score, [&manager] { return "+" + Abbreviated(manager.score); });
}

// The blade: swipes slice, and a streak follows the pointer above everything sliced.
void Blade() {
    GameObject::Create("SwipeDetector").AddComponent<SwipeDetector>();
    GameObject& trail = Fill("bladeTrail", nullptr);
    trail.AddComponent<engine::SortingGroup>().sortingOrder = 1000;
    trail.AddComponent<BladeTrail>().color = Color::Rgb(0xe6fbff, 0.9f);
}

}  // namespace

void BuildGlimboKatana() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& game = GameObject::Create("KatanaGameManager");
    auto& manager = game.AddComponent<KatanaGameManager>();
    game.AddComponent<timeSetter>();
    GameObject& canvas = Fill("dojo", nullptr);
    Dojo(canvas);
    manager.SpawnPoint =
        engine::RefTo(&Node("SpawnPoint", &canvas, {0.5f, 0.5f}, {0, kSpawnY}, {kFruit, kFruit}));
    manager.BreakableGlimbo = BreakableGlimbo();
    manager.countDown = engine::RefTo(&CountDownText(canvas));
    ScoreBadge(canvas, manager);
    MiniGameTopBar();
    Blade();
    MiniGameSurroundings(kSkyTop);
}

}  // namespace game::scenes
