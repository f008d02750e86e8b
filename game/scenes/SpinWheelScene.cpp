/*
 * Builds the fortune wheel scene around a FortuneWheelManager placed on the canvas. The manager's
 * own sector table decides the colours and labels of the wheel, so the picture agrees with the
 * prizes it pays. The builder functions store references to the wheel, the jackpot figure, the
 * result texts, the spark ring and the spin button in the manager, and the buttons call its
 * methods. The manager must therefore exist before any of them runs.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Christmas.h"
#include "game/scenes/Season2Pieces.h"
#include "game/scenes/art/WheelPicture.h"
#include "game/season2/FortuneWheelManager.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Prize = FortuneWheelManager::Prize;

// Shared by the wheel, its pointer and the ring of sparks, so the three move together.
constexpr Vec2 kWheelCentre{0, 60};
constexpr float kWheelDiameter = 860;
// The balance a spin needs; shown before the spin, never taken.
constexpr std::int32_t kTurnCost = 1000;
const Color kTeal = Color::Rgb(0x0f4c5c);

// The sector `index` steps clockwise from the top rests under the pointer at this angle.
int RestingAngle(int index) {
    // One step is 30 degrees, which makes a full turn with twelve sectors. Index 1 then gives -30
    // * 11 = -330, and the remainder turns index 0 into 0 instead of -360.
    return -30 * ((wheel::kSectors - index) % wheel::kSectors);
}

// Jackpot and half sectors are coloured by kind, fixed ones by amount: 0 is dull purple, below
// 10000 blue, below 20000 lime, and from 20000 up brick.
Color SectorColor(const FortuneWheelManager::Sector& sector) {
    switch (sector.prize) {
        case Prize::Jackpot:
            return Color::Rgb(0xf0a400);
        case Prize::Half:
            return palette::kBerry;
        case Prize::Fixed:
            break;
    }
    if (sector.amount == 0) {
        return Color::Rgb(0x4a3a6b);
    }
    return sector.amount < 10000   ? palette::kSky
           : sector.amount < 20000 ? palette::kLime
                                   : season2::kBrick;
}

// Jackpot sectors and their halves get the names of their fields; the fixed ones show
// their amounts.
void Wheel(FortuneWheelManager& manager) {
    // Colours are gathered first because WheelPicture needs the full list. It fills labels, which
    // the second loop reads with the same sector index.
    std::vector<Color> colors;
    for (int i = 0; i < wheel::kSectors; ++i) {
        colors.push_back(SectorColor(FortuneWheelManager::SectorAt(RestingAngle(i))));
    }
    std::vector<engine::Label*> labels;
    manager.Circle = engine::RefTo(&WheelPicture("Circle", nullptr, kWheelCentre, kWheelDiameter,
                                                 colors, "sectorText", labels));
    for (int i = 0; i < wheel::kSectors; ++i) {
        const FortuneWheelManager::Sector sector = FortuneWheelManager::SectorAt(RestingAngle(i));
        // For a fixed sector this choice is not used, as the loop moves on before touching the
        // list.
        auto& list = sector.prize == Prize::Half ? manager.winDiv : manager.jackpotText;
        if (sector.prize == Prize::Fixed) {
            labels[i]->text = FortuneWheelManager::PlainDecimal(sector.amount);
            continue;
        }
        // The size is read before the push, so numbering starts at 0 and equals the label's
        // position in its list.
        labels[i]->gameObject().name = (sector.prize == Prize::Half ? "winDiv:" : "jackpotText:") +
                                       std::to_string(list.size());
        list.push_back(engine::RefTo(labels[i]));
    }
    // The pointer stands 0.47 * 860 = 404 above the centre, about 26 inside the rim at 430, so it
    // overlaps the wheel.
    WheelPointer("pointer", nullptr, kWheelCentre + Vec2{0, kWheelDiameter * 0.47f}, 90);
}

// The caption is fixed text, while the figure below it starts empty and is reached through the
// manager's jackpotprize.
void Jackpot(GameObject& canvas, FortuneWheelManager& manager) {
    GameObject& plate = Node("jackpotPlate", &canvas, {0.5f, 1}, {0, -255}, {640, 140});
    Rounded(plate, palette::kInk.WithAlpha(0.8f), 40).outline =
        engine::Image::Outline{Color::Rgb(0xf0a400), 5};
    Text(Node("jackpotCaption", &plate, {0.5f, 1}, {0, -32}, {600, 50}), Say("s2 jackpot"), 36,
         palette::kCream, Alignment::MiddleCenter, true);
    manager.jackpotprize =
        engine::RefTo(&Text(Node("jackpotprize", &plate, {0.5f, 0}, {0, 48}, {600, 80}), "", 64,
                            palette::kGold, Alignment::MiddleCenter, true));
}

// A ring of sparks round the wheel while the way back counts down.
void WinOverlay(FortuneWheelManager& manager) {
    GameObject& overlay = Node("winObj", nullptr, {0.5f, 0.5f}, kWheelCentre, {1000, 1000});
    constexpr int kSparks = 16;
    // Even and odd sparks differ in size and colour. The count has to stay even, or two alike
    // would meet where the ring closes.
    for (int i = 0; i < kSparks; ++i) {
        // Half a step round, so no spark sits on the pointer or the result below.
        const float angle = 6.2831853f * (float(i) + 0.5f) / kSparks;
        const float size = i % 2 ? 26.0f : 40.0f;
        // The ring is an ellipse, 520 wide and 470 high from its centre, and both exceed the
        // wheel's radius of 430.
        Shape(Node("spark", &overlay, {0.5f, 0.5f}, {520 * std::cos(angle), 470 * std::sin(angle)},
                   {size, size}),
              engine::ImageShape::Circle, i % 2 ? palette::kCream : palette::kGold);
    }
    manager.winObj = engine::RefTo(&overlay);
}

// Two lines on one plate, both empty until the manager writes to them.
void Result(FortuneWheelManager& manager) {
    GameObject& plate = Node("resultPlate", nullptr, {0.5f, 0.5f}, {0, -545}, {900, 200});
    Rounded(plate, Color::Rgb(0x000000, 0.35f), 50).outline =
        engine::Image::Outline{palette::kGold, 5};
    manager.CoinsDeltaText =
        engine::RefTo(&Text(Node("CoinsDeltaText", &plate, {0.5f, 0.5f}, {0, 35}, {860, 90}), "",
                            60, palette::kGold, Alignment::MiddleCenter, true));
    manager.amount = engine::RefTo(&Text(Node("amount", &plate, {0.5f, 0.5f}, {0, -50}, {860, 60}),
                                         "", 40, palette::kCream, Alignment::MiddleCenter, true));
}

void Buttons(GameObject& canvas, FortuneWheelManager& manager) {
    // The spin button is kept in TurnButton as well, which gives the manager a hold on it beyond
    // the press itself.
    engine::Button& spin = OpButton(GLIMBO_OP(manager, TurnWheel), nullptr, {0.5f, 0.5f}, {0, -730},
                                    {460, 150}, Say("spin"), palette::kLime);
    KeyHint(spin.gameObject(), "space", kSpaceCap);
    manager.TurnButton = engine::RefTo(&spin);
    // The Escape key is tied to leave, which runs backtomenu; the back button in the corner runs a
    // different method, back.
    ClosesOnEscape(OpButton(GLIMBO_OP(manager, backtomenu), nullptr, {0.5f, 0.5f}, {0, -870},
                            {300, 100}, Say("leave"), palette::kSky));
    OpButton(GLIMBO_OP(manager, back), &canvas, {0, 1}, {130, -110}, {200, 110}, Say("back"),
             palette::kBerry);
}

}  // namespace

void BuildSpinWheel() {
    AudioInstancer& audio = SceneAudio(MusicTracks::Normal());
    GameObject& canvas = Season2Canvas(kTeal, season2::kNight);
    auto& manager = canvas.AddComponent<FortuneWheelManager>();
    // Set before the pieces are built, on the component they are all about to refer to.
    manager.TurnCost = kTurnCost;
    Season2Title(canvas, Say("s2 wheel"));
    Jackpot(canvas, manager);
    Buttons(canvas, manager);
    ChristmasLook(canvas, audio);
    // Wheel, sparks and result are root objects made after the canvas and its Christmas
    // decoration, and the sparks follow the wheel they surround.
    Wheel(manager);
    WinOverlay(manager);
    Result(manager);
    NotificationPanel(false);
}

}  // namespace game::scenes
