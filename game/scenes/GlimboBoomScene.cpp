/*
 * Builds the GlimboBoom duel: a robot, a spinning Glimbo and a balance bar in an arena, with a tap
 * button for the player and an end screen. The GlimboSpinnerGameMG component is created first,
 * since the button and the end screen are tied to it, and each finished piece is then linked into
 * its fields. This code only lays out the starting state: an even balance, a hidden explosion and
 * a raised button.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicTracks.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/minigames/spinner/GlimboSpinnerGameMG.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/ExplosionPicture.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/scenes/art/RobotPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

// Shared by the glow, the rings, the Glimbo and the explosion, so that they stay concentric when
// it changes.
constexpr float kGlimboY = 40;
const Color kNight = Color::Rgb(0x1b0f3a);
const Color kDusk = Color::Rgb(0x5a1d6e);
const RobotLook kDuelist{Color::Rgb(0xff5252), palette::kGold, palette::kSky, Color::Rgb(0x3b2667)};

// Where the `index`-th of three streaks sits around the glimbo.
Vec2 StreakAt(int index) {
    // Spaces the streaks a third of a turn apart: index 0 is at {330, 0}, 1 at about {-165, 286}
    // and 2 at about {-165, -286}.
    const float angle = 2 * std::numbers::pi_v<float> * float(index) / 3;
    return {330 * std::cos(angle), 330 * std::sin(angle)};
}

void Arena(GameObject& canvas) {
    Shape(canvas, ImageShape::Rectangle, kDusk).gradient =
        engine::Image::Gradient{kNight, engine::GradientDirection::Vertical};
    Shape(Node("arenaGlow", &canvas, {0.5f, 0.5f}, {0, kGlimboY}, {1300, 1300}), ImageShape::Circle,
          Color::Rgb(0xff4fd8, 0.12f));
    // The shapes have a fully transparent fill, so only the outline shows and each reads as a
    // ring.
    for (float size : {760.0f, 900.0f}) {
        Shape(Node("arenaRing", &canvas, {0.5f, 0.5f}, {0, kGlimboY}, {size, size}),
              ImageShape::Circle, Color::Rgb(0x000000, 0))
            .outline = engine::Image::Outline{palette::kGold.WithAlpha(0.25f), 6};
    }
    Text(Node("arenaTitle", &canvas, {0.5f, 0.5f}, {0, -885}, {900, 70}), Say("glimboboom"), 52,
         palette::kGold.WithAlpha(0.35f), Alignment::MiddleCenter, true);
}

// The big glimbo, with streaks that turn with it so its spin reads at any speed.
GameObject& SpinningGlimbo(GameObject& canvas) {
    GameObject& glimbo = GlimboPicture("glimbo", &canvas, {0, kGlimboY}, 540);
    glimbo.Find("shadow")->SetActive(false);  // a shadow would turn with the fruit
    for (int i = 0; i < 3; ++i) {
        GameObject& streak = Node("streak", &glimbo, {0.5f, 0.5f}, StreakAt(i), {60, 230});
        // Turns each streak by the same angle as its place on the circle, so its long side follows
        // the rim. The fruit's radius is 270 and a streak's inner side lies 300 out, which leaves
        // a gap of 30.
        streak.rect().rotation = 120.0f * i;
        Rounded(streak, palette::kCream.WithAlpha(0.55f), 30);
    }
    return glimbo;
}

// The bounce component goes on the picture's root, so the whole robot moves as one, and that
// component is what the duel keeps.
Bounce2d& Robot(GameObject& canvas) {
    return RobotPicture("robot", &canvas, {0, 590}, kDuelist, 0.9f).AddComponent<Bounce2d>();
}

// Who leads: the gold share is the player's, from the left; the red one the robot's.
engine::Slider& BalanceSlider(GameObject& canvas) {
    GameObject& bar = Node("slider", &canvas, {0.5f, 0.5f}, {0, -450}, {820, 64});
    // The bar's own colour is the robot's share: the gold fill covers it from the left, and
    // whatever is left uncovered shows in the colour of the robot's eyes.
    Rounded(bar, kDuelist.eyes, 32).outline = engine::Image::Outline{palette::kCream, 5};
    engine::Image& fill = Rounded(Fill("fill", &bar), palette::kGold, 32);
    fill.gradient =
        engine::Image::Gradient{Color::Rgb(0xffa62b), engine::GradientDirection::Vertical};
    Shape(Node("middle", &bar, {0.5f, 0.5f}, {0, 0}, {8, 90}), ImageShape::Rectangle,
          palette::kCream);
    GameObject& knob = Node("sliderKnob", &bar, {0.5f, 0.5f}, {0, 0}, {120, 120});
    GlimboPicture("knobGlimbo", &knob, {0, 0}, 120);
    Text(Node("youSide", &bar, {0, 0.5f}, {60, 105}, {200, 60}), Say("you"), 40, palette::kGold,
         Alignment::MiddleCenter, true);
    // The picture is built first and then re-anchored to the bar's right end, so the offset {-40,
    // 115} counts from there, opposite the player's label.
    RobotPicture("robotSide", &bar, {-40, 115}, kDuelist, 0.22f).rect().SetAnchor({1, 0.5f});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&fill);
    slider.handle = engine::RefTo(&knob);
    // Both sides start level, with the fill's edge on the middle mark.
    slider.SetValueWithoutNotify(0.5f);
    return slider;
}

// An arcade button on its base: it sits raised and drops onto the base when pressed.
GameObject& TapControls(GlimboSpinnerGameMG& duel) {
    GameObject& controls = Node("tapControls", nullptr, {0.5f, 0.5f}, {0, -700}, {540, 260});
    Rounded(Node("buttonBase", &controls, {0.5f, 0.5f}, {0, -18}, {500, 200}), Color::Rgb(0x7a1030),
            90);
    // The button is as large as its base, so what sets them apart is height alone: the base lies
    // at -18 and the button starts at kRaisedButtonY.
    engine::Button& button = OpButton(GLIMBO_OP(duel, PlayerTap), &controls, {0.5f, 0.5f},
                                      {0, GlimboSpinnerGameMG::kRaisedButtonY}, {500, 200},
                                      AppLanguage::Exclaimed(Say("tap")), palette::kBerry);
    button.gameObject().GetComponent<engine::Image>()->cornerRadius = 90;
    KeyHint(button.gameObject(), "space", kSpaceCap);
    // Returns the button, not the surrounding controls, so that the duel can move it while the
    // base stays in place.
    return button.gameObject();
}

}  // namespace

void BuildGlimboBoom() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& game = GameObject::Create("GlimboSpinnerGameMG");
    auto& duel = game.AddComponent<GlimboSpinnerGameMG>();
    game.AddComponent<timeSetter>();
    GameObject& canvas = Fill("arena", nullptr);
    Arena(canvas);
    duel.robot = engine::RefTo(&Robot(canvas));
    duel.glimbo = engine::RefTo(&SpinningGlimbo(canvas));
    // Centred on the Glimbo and 900 wide against its 540, so it covers the fruit once shown.
    GameObject& explosion = ExplosionPicture("explosion", &canvas, {0, kGlimboY}, 900);
    explosion.SetActive(false);
    duel.explosion = engine::RefTo(&explosion);
    duel.slider = engine::RefTo(&BalanceSlider(canvas));
    MiniGameTopBar();
    duel.tapBtn = engine::RefTo(&TapControls(duel));
    // The amount is passed as a function because nothing has been won yet at this point; it reads
    // the duel's field whenever it is called. It holds the duel by reference, so the component
    // must outlive the end screen.
    EndScreen end =
        MiniGameEndScreen("winLooseText", "winAmountText", [&duel] { return duel.wonAmount; });
    duel.endScreen = engine::RefTo(&end.screen);
    duel.winLooseText = engine::RefTo(&end.title);
    duel.winAmountText = engine::RefTo(&end.amount);
    MiniGameSurroundings(kNight);
}

}  // namespace game::scenes
