/*
 * Builds the slicing game: a painted dojo, a place and a template for the glimbos, a countdown, a
 * score and the blade. The KatanaGameManager is created first and then receives the spawn point,
 * the template and the countdown label. The score goes the other way, read from the manager by a
 * live label. The swipe detector and the blade's trail are objects of their own, given no
 * reference to the manager here.
 */
#include <cmath>
#include <string>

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
#include "game/scenes/art/SliceableGlimboPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

// Both the spawn point and the chopping block are placed from this height, so they move together.
// At -80 the block's centre lies at -350 and its top at -290.
constexpr float kSpawnY = -80;
const Color kSkyTop = Color::Rgb(0x2b1650);
const Color kSkyLow = Color::Rgb(0xff8a5c);
const Color kBamboo = Color::Rgb(0x2f7d4a);

engine::Image& Part(GameObject& parent, const char* name, Vec2 at, Vec2 size, ImageShape shape,
                    Color color) {
    return Shape(Node(name, &parent, {0.5f, 0.5f}, at, size), shape, color);
}

// Each glimbo to slice shakes when it arrives.
engine::Template BreakableGlimbo() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& fruit = SliceableGlimboPicture("BreakableGlimbo", parent);
        fruit.AddComponent<Bounce2d>();
        return fruit;
    };
}

// ---- the dojo ---------------------------------------------------------------------------

void Bamboo(GameObject& canvas, float x, float height, float tilt) {
    // The stalk is centred at half its height less 40, which sinks its foot 40 below the screen
    // edge whatever the height, so the rounded end doesn't show.
    GameObject& stalk = Node("bamboo", &canvas, {0.5f, 0}, {x, height / 2 - 40}, {54, height});
    stalk.rect().rotation = tilt;
    Rounded(stalk, kBamboo, 27).gradient =
        engine::Image::Gradient{Color::Rgb(0x1d5531), engine::GradientDirection::Horizontal};
    // The joints are placed from the stalk's centre, starting 160 above the foot. A stalk of 1535
    // runs from -767.5 to 767.5 and gets seven, the first at -607.5 and the last at 712.5.
    for (float y = -height / 2 + 160; y < height / 2; y += 220) {
        Rounded(Node("bambooNode", &stalk, {0.5f, 0.5f}, {0, y}, {66, 16}), Color::Rgb(0x184a2a),
                8);
    }
    // The leaf points towards the middle of the screen: to the right on stalks left of centre, to
    // the left on the others.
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
        // The points are fractions of the part's size, so this triangle has its peak at the middle
        // of the top edge and its base along the full width of 900.
        Part(canvas, "mountain", peak, {900, 640}, ImageShape::Polygon, Color::Rgb(0x3a1e5c))
            .points = {{0, 0}, {0.5f, 1}, {1, 0}};
    }
    Part(canvas, "floor", {0, -760}, {1080, 400}, ImageShape::Rectangle, Color::Rgb(0x8a5a32))
        .gradient =
        engine::Image::Gradient{Color::Rgb(0x5e3a1e), engine::GradientDirection::Vertical};
    for (float x : {-470.0f, -380.0f, 400.0f, 480.0f}) {
        // Stalks further out are taller: 380 from the centre gives 1490, and 480 gives 1540. The
        // tilt changes sign with the side, so the two groups mirror each other.
        Bamboo(canvas, x, 1300 + std::abs(x) / 2, x < 0 ? 3.0f : -3.0f);
    }
    GameObject& block =
        Node("choppingBlock", &canvas, {0.5f, 0.5f}, {0, kSpawnY - 270}, {620, 120});
    Rounded(block, Color::Rgb(0xc98b4b), 40).outline =
        engine::Image::Outline{Color::Rgb(0x6b3e1a), 8};
    Part(block, "grain", {0, 0}, {520, 40}, ImageShape::Ellipse, Color::Rgb(0xa86c34));
    // The space bar slices too; its cap sits under the block, clear of the glimbo.
    KeyBadge(block, kSpaceCap, {0.5f, 0}).rect().anchoredPosition = {0, -50};
}

engine::Label& CountDownText(GameObject& canvas) {
    GameObject& holder = Node("countDown", &canvas, {0.5f, 0.5f}, {0, 470}, {1000, 300});
    // The label and the bounce share one object, so a bounce moves the digits themselves. The text
    // is empty until a count is written into it.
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
    // The manager is captured by reference so that the label shows the current score; it has to
    // outlive the badge.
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
    // The spawn point has the size of one glimbo and is added after the dojo, which puts it in
    // front of the block and the scenery.
    manager.SpawnPoint = engine::RefTo(&Node("SpawnPoint", &canvas, {0.5f, 0.5f}, {0, kSpawnY},
                                             {kSliceableGlimboSize, kSliceableGlimboSize}));
    manager.BreakableGlimbo = BreakableGlimbo();
    manager.countDown = engine::RefTo(&CountDownText(canvas));
    ScoreBadge(canvas, manager);
    MiniGameTopBar();
    Blade();
    MiniGameSurroundings(kSkyTop);
}

}  // namespace game::scenes
