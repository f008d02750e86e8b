/*
 * Builds the fortune wheel scene: a FortuneWheelSES3 component is made first, then the helpers
 * draw the disc, the result plate and the buttons and hand references to them back to it. The
 * component's _prices list drives the disc, so sectors and colours follow it and no second list is
 * kept here. Clicks travel the other way, from the buttons to TurnWheel, SpinAgain and
 * FinishTheGame. Calls in the builder run from the backdrop to the surroundings, because objects
 * made later lie over earlier ones unless a sorting order says otherwise.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "game/audio/MusicTracks.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/minigames/wheel/FortuneWheelSES3.h"
#include "game/scenes/FamilyNotice.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/scenes/art/WheelPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr Vec2 kWheelCentre{0, 140};
constexpr float kFortuneWheelDiameter = 840;
const Color kWheelNight = Color::Rgb(0x1b0f33);

// A colour per prize, so equal prizes look alike on opposite sides of the wheel.
Color SectorColor(int price) {
    // Only exact prices match, so a prize of 250 or 500 gets the amber default. A new prize needs
    // its own case to be told apart from others that land there.
    switch (price) {
        case 0:
            return Color::Rgb(0x4a3a6b);
        case 100:
            return palette::kSky;
        case 200:
            return palette::kLime;
        case 300:
            return Color::Rgb(0xff8a3d);
        case 400:
            return palette::kBerry;
        default:
            return Color::Rgb(0xf0a400);
    }
}

void WheelBackdrop() {
    GameObject& sky = Fill("backdrop", nullptr);
    Shape(sky, ImageShape::Rectangle, palette::kPanel).gradient =
        engine::Image::Gradient{kWheelNight, engine::GradientDirection::Vertical};
    Shape(Node("spotlight", &sky, {0.5f, 0.5f}, kWheelCentre, {1300, 1300}), ImageShape::Circle,
          palette::kGold.WithAlpha(0.10f));
    Text(Node("wheelTitle", &sky, {0.5f, 0.5f}, {0, 740}, {600, 100}), Say("glimbowheel"), 72,
         palette::kGold, Alignment::MiddleCenter, true);
}

// Meant to run once per component, since textLabels is appended to and not cleared first. The
// references keep the order in which WheelPicture fills `labels`.
void Wheel(FortuneWheelSES3& wheel) {
    std::vector<Color> colors;
    for (int price : wheel._prices) {
        colors.push_back(SectorColor(price));
    }
    std::vector<engine::Label*> labels;
    GameObject& disc = WheelPicture("Circle", nullptr, kWheelCentre, kFortuneWheelDiameter, colors,
                                    "textLabels", labels);
    wheel.Circle = engine::RefTo(&disc);
    for (engine::Label* label : labels) {
        wheel.textLabels.push_back(engine::RefTo(label));
    }
    // The pointer sits 840 * 0.47 = 394.8 above the wheel's centre, a little inside the radius of
    // 420. It has no parent, so turning the disc does not carry it along.
    WheelPointer("pointer", nullptr, kWheelCentre + Vec2{0, kFortuneWheelDiameter * 0.47f}, 90);
}

void Result(FortuneWheelSES3& wheel) {
    GameObject& plate = Node("resultPlate", nullptr, {0.5f, 0.5f}, {0, -480}, {760, 220});
    Rounded(plate, Color::Rgb(0x000000, 0.35f), 60).outline =
        engine::Image::Outline{palette::kGold, 5};
    wheel.stateText =
        engine::RefTo(&Text(Node("stateText", &plate, {0.5f, 0.5f}, {0, 50}, {700, 80}), "", 54,
                            palette::kCream, Alignment::MiddleCenter, true));
    GlimboPicture("prizeGlimbo", &plate, {-290, -45}, 80);
    wheel.winPriceText =
        engine::RefTo(&Text(Node("winPriceText", &plate, {0.5f, 0.5f}, {30, -45}, {560, 90}), "",
                            66, palette::kGold, Alignment::MiddleCenter, true));
}

void Buttons(FortuneWheelSES3& wheel) {
    wheel.spinButton = engine::RefTo(&OpButton(GLIMBO_OP(wheel, TurnWheel), nullptr, {0.5f, 0.5f},
                                               {0, -700}, {460, 150}, Say("spin"), palette::kLime));
    engine::Button& again = OpButton(GLIMBO_OP(wheel, SpinAgain), nullptr, {0.5f, 0.5f}, {0, -700},
                                     {460, 150}, "\u25B6 " + Say("spin"), palette::kBerry);
    AdInfoButton(FamilyNotice(), again.gameObject());
    for (GameObject* spin : {&wheel.spinButton->gameObject(), &again.gameObject()}) {
        KeyHint(*spin, "space", kSpaceCap);  // one of the two shows at a time
    }
    // Both buttons have the same place and size, so this one starts hidden and the first spin is
    // offered by spinButton alone.
    again.gameObject().SetActive(false);
    wheel.again = engine::RefTo(&again);
    OpButton(GLIMBO_OP(wheel, FinishTheGame), nullptr, {0.5f, 0.5f}, {0, -860}, {300, 100},
             Say("leave"), palette::kSky);
}

}  // namespace

void BuildGlimboWheel() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& game = GameObject::Create("FortuneWheelSES3");
    auto& wheel = game.AddComponent<FortuneWheelSES3>();
    game.AddComponent<timeSetter>();
    WheelBackdrop();
    Wheel(wheel);
    MiniGameTopBar();
    Result(wheel);
    Buttons(wheel);
    MiniGameSurroundings(kWheelNight);
}

}  // namespace game::scenes
