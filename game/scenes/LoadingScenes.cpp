/*
 * Builds the two loading scenes from one shared screen that differs only in caption and top
 * colour; both lead to kMain. The screen's own SceneLoader begins loading on start and is given
 * the slider as its progress bar, while an animator keeps the Glimbo moving independently of that
 * progress.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "game/arcade/SceneLoader.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/GlimboPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;

// The Glimbo hops gently while the player waits.
void Bob(GameObject& glimbo) {
    auto& animator = glimbo.AddComponent<engine::Animator>();
    // The resting position is copied once and each hop is added to that copy. Adding to the
    // current position instead would let the Glimbo drift away.
    engine::Vec2 rest = glimbo.rect().anchoredPosition;
    animator.AddState(
        {"bob", 0.8f, true, [rest](GameObject& object, float t) {
             // At t = 0 and t = 1 the hop is 0, so the loop joins without a jump: the Glimbo is at
             // rest, squashed to 1.04 wide and 0.96 high. At t = 0.5 it is 60 up and back to its
             // normal shape.
             float hop = std::abs(std::sin(t * std::numbers::pi_v<float>));
             object.rect().anchoredPosition = rest + engine::Vec2{0, 60 * hop};
             object.rect().localScale = {1 + 0.04f * (1 - hop), 1 - 0.04f * (1 - hop)};
         }});
}

// A friendly loading screen: the Glimbo, a caption and a filling bar.
void LoadingScreen(const std::string& target, const std::string& captionKey, Color top) {
    GameObject& screen = Fill("loadingScreen", nullptr);
    Shape(screen, engine::ImageShape::Rectangle, top).gradient =
        engine::Image::Gradient{palette::kInk, engine::GradientDirection::Vertical};
    Bob(GlimboPicture("loadingGlimbo", &screen, {0, 180}, 420));
    Text(Node("loadingText", &screen, {0.5f, 0.5f}, {0, -160}, {900, 100}),
         AppLanguage::GetLanguageKeyString(captionKey), 64, palette::kCream,
         engine::Alignment::MiddleCenter, true);

    GameObject& bar = Node("progressBar", &screen, {0.5f, 0.5f}, {0, -300}, {760, 50});
    Rounded(bar, Color::Rgb(0x000000, 0.35f), 25);
    engine::Image& fill = Rounded(Fill("fill", &bar), palette::kGold, 25);
    fill.gradient = engine::Image::Gradient{palette::kLime, engine::GradientDirection::Horizontal};
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider only displays progress, so the player can't drag it.
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&fill);
    slider.SetValueWithoutNotify(0);

    auto& loader = screen.AddComponent<SceneLoader>();
    loader.sceneToLoad = target;
    loader.loadOnStart = true;
    loader.progressBar = engine::RefTo(&slider);
}

}  // namespace

void BuildGameSceneLoader() {
    LoadingScreen(kMain, "loading game", Color::Rgb(0x1e88e5));
}

void BuildHomeLoader() {
    LoadingScreen(kMain, "going home", Color::Rgb(0x8e44ad));
}

}  // namespace game::scenes
