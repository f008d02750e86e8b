/*
 * Builds the roulette scene around two components: RoulleteAC gets the pieces of play, such as the
 * plate, the ball, the chips and the numbers, and RoulletACUIUpdater gets the labels, animators
 * and panels. Both exist before the builders run, because several of these fill both at once.
 * Wheel and board occupy the same part of the screen as sliding panels: the board starts in view,
 * the wheel off to the side. A bet enters through a board cell's operation, while the prize texts
 * look up the running game through RoulleteAC::Instance() and show 0 if there is none.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicTracks.h"
#include "game/effects/Bounce2d.h"
#include "game/minigames/roulette/BallSpinningSimulation.h"
#include "game/minigames/roulette/PickableRoulleteNumber.h"
#include "game/minigames/roulette/RoulletACUIUpdater.h"
#include "game/minigames/roulette/RoulleteAC.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/scenes/FamilyNotice.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/RobotPicture.h"
#include "game/scenes/art/RouletteWheelPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

const Color kRouletteFeltTop = Color::Rgb(0x1b7a4b);
const Color kRouletteFeltBottom = Color::Rgb(0x07301c);
// Each bettor's colour is used for both the badge and the chip on the board; it is what links the
// two.
const Color kPlayerChip = palette::kGold;
const Color kRobotChip = palette::kSky;
const RobotLook kBettor{Color::Rgb(0xffc93c), Color::Rgb(0x4fc3f7), Color::Rgb(0x1b7a4b),
                        Color::Rgb(0x5a1a2a)};

constexpr Vec2 kWheelAt{0, -250};
constexpr float kWheelDiameter = 900;
constexpr Vec2 kBoardAt{0, -330};
// With the gaps, four columns take 936 of the grid's 960 and three rows take 579 of its 600, so
// larger cells need a larger grid.
constexpr Vec2 kCellSize{225, 185};
constexpr float kCellGap = 12;
// The key rows in CellKey and the centring by 1.5 in BoardNumber assume four columns, so all three
// have to change together.
constexpr int kColumns = 4;
constexpr float kSlideSeconds = 0.8f;

// A panel the game shows and hides through the "show" and "hide" parameters: it slides in
// to `shown` and out to `hidden`.
engine::Animator& SlidingPanel(GameObject& panel, Vec2 shown, Vec2 hidden, bool startShown) {
    auto& animator = panel.AddComponent<engine::Animator>();
    // The ends are captured by value because the animator calls the returned function long after
    // this one has finished. Time beyond 1 is cut off, so a finished slide holds the panel at its
    // goal.
    auto slide = [](Vec2 from, Vec2 to) {
        return [from, to](GameObject& object, float t) {
            const float eased = engine::Evaluate(engine::Ease::InOutCubic, std::min(t, 1.0f));
            object.rect().anchoredPosition = from + (to - from) * eased;
        };
    };
    const Vec2 start = startShown ? shown : hidden;
    panel.rect().anchoredPosition = start;
    // The rest state keeps the panel at its starting place without playing a slide; the other two
    // states both begin with movement.
    animator.AddState({"rest", 0, false, [start](GameObject& object, float) {
                           object.rect().anchoredPosition = start;
                       }});
    // Each slide runs between fixed ends, wherever the panel happens to be when the state begins.
    animator.AddState({"shown", kSlideSeconds, false, slide(hidden, shown)});
    animator.AddState({"hidden", kSlideSeconds, false, slide(shown, hidden)});
    using Condition = engine::Animator::Condition;
    // A state has no transition to itself, so a panel already shown has none for a second "show",
    // and the same holds for "hide".
    for (const char* from : {"rest", "hidden"}) {
        animator.AddTransition({from, "shown", {Condition::If("show")}});
    }
    for (const char* from : {"rest", "shown"}) {
        animator.AddTransition({from, "hidden", {Condition::If("hide")}});
    }
    return animator;
}

void Felt() {
    GameObject& felt = Fill("felt", nullptr);
    Shape(felt, ImageShape::Rectangle, kRouletteFeltTop).gradient =
        engine::Image::Gradient{kRouletteFeltBottom, engine::GradientDirection::Vertical};
    Shape(Node("feltGlow", &felt, {0.5f, 0.5f}, {0, -200}, {1500, 1500}), ImageShape::Ellipse,
          Color::Rgb(0x46c47f, 0.14f));
}

// The caption over a bettor's current number, framed in its chip's colour.
engine::Label& BetBadge(const std::string& name, const std::string& caption, Vec2 position,
                        Color chip) {
    GameObject& badge = Node(name + "Badge", nullptr, {0.5f, 0.5f}, position, {300, 110});
    Rounded(badge, Color::Rgb(0x000000, 0.4f), 55).outline = engine::Image::Outline{chip, 5};
    ChipPicture("badgeChip", &badge, {-110, 0}, 60, chip);
    Text(Node("caption", &badge, {0.5f, 0.5f}, {-10, 0}, {120, 60}), caption, 34, palette::kCream,
         Alignment::MiddleCenter, true);
    // The dash stands for no bet yet. As the label keeps the plain name, the frame around it
    // carries the suffix "Badge".
    return Text(Node(name, &badge, {0.5f, 0.5f}, {95, 0}, {100, 90}), "-", 64, chip,
                Alignment::MiddleCenter, true);
}

void Bettors(RoulletACUIUpdater& ui) {
    RobotPicture("robotBettor", nullptr, {0, 600}, kBettor, 0.8f);
    ui.playerBet = engine::RefTo(&BetBadge("playerBet", Say("you"), {-270, 340}, kPlayerChip));
    ui.robotBet = engine::RefTo(&BetBadge("robotBet", "\u2699", {270, 340}, kRobotChip));  // a cog
}

engine::Template BallTemplate(float trackRadius) {
    // The radius is copied into the template, since balls are made after Wheel has returned.
    return [trackRadius](GameObject* parent) -> GameObject& {
        GameObject& ball = BallPicture("ball", parent, 44);
        auto& simulation = ball.AddComponent<BallSpinningSimulation>();
        simulation.radius = trackRadius;
        simulation.initialImpulse = {9, 13};  // three to seven turns before it rests
        simulation.friction = 2;
        // A new ball is inactive, so whoever creates one must activate it before it can be seen.
        ball.SetActive(false);
        return ball;
    };
}

void Wheel(RoulleteAC& roulette, RoulletACUIUpdater& ui) {
    RouletteWheel wheel =
        RouletteWheelPicture("roulleteAnimator", nullptr, kWheelAt, kWheelDiameter);
    // The hidden place has the same y, so the wheel travels purely sideways. At x 1300 its left
    // edge is still at 850.
    ui.roulleteAnimator =
        engine::RefTo(&SlidingPanel(wheel.wheel, kWheelAt, {1300, kWheelAt.y}, false));
    for (engine::Label* label : wheel.segmentLabels) {
        ui.betLabels.push_back(engine::RefTo(label));
    }
    roulette.rotatePlate = engine::RefTo(&wheel.plate);
    // The spawn place hangs on the sliding wheel and not on the plate, so it follows the slide
    // while rotatePlate refers to the turning part alone.
    roulette.ballSpawnLoc = engine::RefTo(&Fill("ballSpawnLoc", &wheel.wheel));
    // The track's radius comes from the picture just drawn, so the ball's path follows any change
    // to the wheel's diameter.
    roulette.BallTemplate = BallTemplate(wheel.ballTrackRadius);
}

// The board's keys lie as its cells do, four to a row.
std::string CellKey(int position) {
    // Position 6 is row 1, column 2, which gives "d". The table covers positions 0 to 11; a larger
    // board needs more rows here first.
    constexpr const char* kRows[] = {"qwer", "asdf", "zxcv"};
    return std::string(1, kRows[position / kColumns][position % kColumns]);
}

void BoardNumber(RoulleteAC& roulette, RoulletACUIUpdater& ui, GameObject& grid, int position) {
    const int row = position / kColumns;
    const int column = position % kColumns;
    // Subtracting 1.5 and counting rows down from 1 centres the grid with row 0 on top. Position 0
    // lands at (-355.5, 197) and position 6 at (118.5, 0).
    const Vec2 at{(column - 1.5f) * (kCellSize.x + kCellGap), (1 - row) * (kCellSize.y + kCellGap)};
    GameObject& cell = Node("cell", &grid, {0.5f, 0.5f}, at, kCellSize);
    auto& number = cell.AddComponent<PickableRoulleteNumber>();
    // All cells share one method name, so the position is added as a tag to tell their operations
    // apart. The button's own caption stays empty because the number has a separate label that the
    // updater can fill.
    OpButton(GLIMBO_OP(number, PlaceBetOnNumber).Tagged(std::to_string(position)), cell, "",
             RouletteSegmentColor(position))
        .gameObject()
        .GetComponent<engine::Image>()
        ->outline = engine::Image::Outline{palette::kGold.WithAlpha(0.7f), 4};
    const std::string key = CellKey(position);
    // std::toupper returns an int, hence the cast back to char; without it the string would not
    // get the letter cleanly.
    KeyHint(cell, key, std::string(1, static_cast<char>(std::toupper(key[0]))));
    engine::Label& label = Text(
        Node("betBoardLabels:" + std::to_string(position), &cell, {0.5f, 0.5f}, {0, 0}, {200, 80}),
        "", 70, Color::White(), Alignment::MiddleCenter, true);
    // Both lists grow by one per call, so an index equals a position only because Board calls this
    // in ascending order from 0.
    roulette.pickableRoulleteNumbers.push_back(engine::RefTo(&number));
    ui.betBoardLabels.push_back(engine::RefTo(&label));
}

// A chip waits beside the board until its bettor first puts it on a number: above its top
// corners, clear of the hint that runs the board's width.
constexpr float kChipWaitsY = 400;
constexpr float kChipSize = 56;

// The pivot decides which point of the chip lies on its anchored position, and so how it sits
// wherever it is moved later.
GameObject& Chip(const std::string& name, GameObject& board, Vec2 at, Vec2 pivot, Color color) {
    GameObject& chip = ChipPicture(name, &board, at, kChipSize, color);
    chip.rect().pivot = pivot;
    return chip;
}

void Board(RoulleteAC& roulette, RoulletACUIUpdater& ui) {
    GameObject& board = Node("boardAnimator", nullptr, {0.5f, 0.5f}, kBoardAt, {1000, 720});
    // The board leaves downwards; at -1500 its top edge is at -1140.
    ui.boardAnimator = engine::RefTo(&SlidingPanel(board, kBoardAt, {0, -1500}, true));
    Rounded(board, Color::Rgb(0x0b4a2c), 50).outline = engine::Image::Outline{palette::kGold, 6};
    engine::Label& hint = Text(Node("boardHint", &board, {0.5f, 1}, {0, -50}, {900, 64}), "", 44,
                               palette::kGold, Alignment::MiddleCenter, true);
    // The lambda captures nothing and asks for the instance each time; its local variable hides
    // the parameter of the same name.
    Live(hint, [] {
        RoulleteAC* roulette = RoulleteAC::Instance();
        return Say("place bet") + "  \u2022  " + Say("prize") + ": " +
               Abbreviated(roulette ? roulette->GetPrice() : engine::BigInteger(0));
    });
    GameObject& grid = Node("grid", &board, {0.5f, 0.5f}, {0, -40}, {960, 600});
    for (int position = 0; position < RoulleteAC::kNumbers; ++position) {
        BoardNumber(roulette, ui, grid, position);
    }
    // The player's chip stands on its lower edge at 372 and the robot's is centred on 400, so both
    // centres wait at the same height. Moved to one and the same anchored point, their centres
    // would be 28 apart, and neither chip would cover the other completely.
    roulette.playerBetcoin = engine::RefTo(
        &Chip("playerBetcoin", board, {-440, kChipWaitsY - kChipSize / 2}, {0.5f, 0}, kPlayerChip));
    roulette.robotBetcoin =
        engine::RefTo(&Chip("robotBetcoin", board, {440, kChipWaitsY}, {0.5f, 0.5f}, kRobotChip));
}

void PrizeLabels(RoulletACUIUpdater& ui) {
    ui.toWin = engine::RefTo(&Text(Node("toWin", nullptr, {0.5f, 0.5f}, {0, -760}, {700, 60}), "",
                                   44, palette::kCream, Alignment::MiddleCenter, true));
    engine::Label& prize = Text(Node("prize", nullptr, {0.5f, 0.5f}, {0, -850}, {700, 110}), "", 96,
                                palette::kGold, Alignment::MiddleCenter, true);
    // The bounce is on the number only, so the line above it stays still.
    prize.gameObject().AddComponent<Bounce2d>();
    ui.prize = engine::RefTo(&prize);
}

void SecondChancePanel(RoulleteAC& roulette, RoulletACUIUpdater& ui) {
    GameObject& card = DimmedCard("secondChance", 40, {880, 440});
    Text(Node("secondChanceTitle", &card, {0.5f, 1}, {0, -110}, {780, 130}), Say("too bad"), 100,
         palette::kGold, Alignment::MiddleCenter, true);
    engine::Button& video = OpButton(GLIMBO_OP(roulette, NewGame), &card, {0.5f, 0}, {-200, 130},
                                     {340, 150}, "\u25B6 " + Say("spin"), palette::kLime);
    AdInfoButton(FamilyNotice(), video.gameObject());
    ClosesOnEscape(OpButton(GLIMBO_OP(roulette, SkipSecondChance), &card, {0.5f, 0}, {200, 130},
                            {340, 150}, Say("close"), palette::kBerry));
    // DimmedCard returns the inner card, while the dimming layer is its parent. Hiding only the
    // card would leave the screen dark, so the layer is what gets switched off and handed to the
    // updater.
    GameObject& layer = *card.parent();
    layer.SetActive(false);
    ui.secondChance = engine::RefTo(&layer);
}

void EndScreen(RoulletACUIUpdater& ui) {
    kit::EndScreen end = MiniGameEndScreen("endscreenStatus", "endscreenWin", [] {
        RoulleteAC* roulette = RoulleteAC::Instance();
        // Only a win shows the price; a loss or an absent game gives 0. The lambda decides this
        // when the amount is asked for, as no result exists during building.
        return roulette && roulette->DidWin() ? roulette->GetPrice() : engine::BigInteger(0);
    });
    ui.endScreen = engine::RefTo(&end.screen);
    ui.endscreenStatus = engine::RefTo(&end.title);
    ui.endscreenWin = engine::RefTo(&end.amount);
}

}  // namespace

void BuildGlimboRoulette() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& game = GameObject::Create("RoulleteAC");
    auto& roulette = game.AddComponent<RoulleteAC>();
    game.AddComponent<timeSetter>();
    auto& ui = GameObject::Create("RoulletACUIUpdater").AddComponent<RoulletACUIUpdater>();
    Felt();
    Bettors(ui);
    // The wheel is built before the board, so the board lies in front where the two cross while
    // sliding.
    Wheel(roulette, ui);
    Board(roulette, ui);
    PrizeLabels(ui);
    MiniGameTopBar();
    SecondChancePanel(roulette, ui);
    EndScreen(ui);
    MiniGameSurroundings(Color::Rgb(0x07301c));
}

}  // namespace game::scenes
