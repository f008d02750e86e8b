/*
 * Sets up the swipe slicer for katana time and hands it what it works with: a slash builder, a
 * container for the slashes, the big glimbo, a hidden counter and a sound. Each slash is a glow
 * and a blade driven by one animator, which keeps them flat until hit, stretches them out and then
 * fades them. The big glimbo is found by name among the world's roots, so it has to be built
 * before the slicer.
 */
#include "game/scenes/Ses2Katana.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingGroup.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Season2Pieces.h"
#include "game/season2/swipeScript3.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;

// A swipe is a drag of this many canvas pixels along either axis: a tap never slices.
constexpr float kMinDist = 120;
constexpr float kSlashLength = 1000;
constexpr float kCutSeconds = 0.18f;
const Color kBlade = Color::Rgb(0xf2fbff);
const Color kGlow = Color::Rgb(0x7fe8ff);

engine::Image& Blade(GameObject& slash, const char* name, float thickness, Color color) {
    GameObject& part = Node(name, &slash, {0.5f, 0.5f}, {0, 0}, {kSlashLength, thickness});
    engine::Image& image = Shape(part, ImageShape::Polygon, color);
    // A rhombus touching the middle of each side, so the blade tapers to a point at both ends.
    image.points = {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0}};
    return image;
}

// The cut shoots out along the swipe, then fades from each part's own opacity while the
// slash lives.
void Animate(GameObject& slash, const std::vector<engine::Image*>& parts) {
    // Opacities are recorded before the animation changes them. Fading from the current colour
    // instead would multiply the loss at each update.
    std::vector<std::pair<engine::Image*, float>> opacities;
    for (engine::Image* part : parts) {
        opacities.emplace_back(part, part->color.a);
    }
    auto& animator = slash.AddComponent<engine::Animator>();
    // Zero width keeps a new slash invisible until the hit condition holds.
    animator.AddState({"idle", 1, true, [](GameObject& object, float) {
                           object.rect().localScale = {0, 1};
                       }});
    animator.AddState({"cut", kCutSeconds, false, [](GameObject& object, float t) {
                           // The factor 1.1 brings the cut to full width at about 91% of its time,
                           // and the minimum holds it there.
                           object.rect().localScale = {std::min(1.0f, t * 1.1f), 1};
                       }});
    // Cut and fade together last kSlashSeconds, so that constant must stay above 0.18.
    const float fade = swipeScript3::kSlashSeconds - kCutSeconds;
    animator.AddState({"fade", fade, false, [opacities](GameObject& object, float t) {
                           object.rect().localScale = {1, 1 - 0.7f * t};
                           // Halfway through, the glow has gone from 0.45 to 0.225 and the slash
                           // is 0.65 of its height.
                           for (const auto& [part, opacity] : opacities) {
                               part->color = part->color.WithAlpha(opacity * (1 - t));
                           }
                       }});
    animator.AddTransition({"idle", "cut", {engine::Animator::Condition::If("hit")}});
    animator.AddTransition({"cut", "fade", {}, true});
}

GameObject& Slash(GameObject* parent) {
    GameObject& slash = Node("slash", parent, {0.5f, 0.5f}, {0, 40}, {kSlashLength, 90});
    // Braces evaluate their elements left to right, so the glow is always created before the
    // blade.
    Animate(slash, {&Blade(slash, "slashGlow", 90, kGlow.WithAlpha(0.45f)),
                    &Blade(slash, "slashBlade", 26, kBlade)});
    return slash;
}

engine::Label& Counter() {
    GameObject& counter = Node("collected", nullptr, {0.5f, 0.5f}, {0, -390}, {620, 96});
    counter.AddComponent<engine::SortingGroup>().sortingOrder = 15;
    Rounded(counter, Color::Rgb(0x000000, 0.45f), 50);
    engine::Label& label =
        Text(counter, "", 56, palette::kGold, engine::Alignment::MiddleCenter, true);
    // Starts hidden; the slicer receives the label and can reach the object through it.
    counter.SetActive(false);
    return label;
}

}  // namespace

// Looks at root objects only and returns the first match, so a child of that name is not found.
GameObject* Ses2Root(std::string_view name) {
    for (GameObject* root : engine::World::Get().Roots()) {
        if (root->name == name) {
            return root;
        }
    }
    return nullptr;
}

void Ses2Katana() {
    auto& slicer = GameObject::Create("swipeScript3").AddComponent<swipeScript3>();
    slicer.minDIST = kMinDist;
    slicer.bb = Slash;
    GameObject& slashes = Fill("slashes", nullptr);
    slashes.AddComponent<engine::SortingGroup>().sortingOrder = 15;
    slicer.transf = engine::RefTo(&slashes);
    // BuildSes2 calls BigGlimbo before this function; in the other order the lookup would give
    // null.
    slicer.main = engine::RefTo(Ses2Root("ClickGlimbo"));
    slicer.collected = engine::RefTo(&Counter());
    slicer.swap = Season2Sound("sliced", 0.8f);
}

}  // namespace game::scenes
