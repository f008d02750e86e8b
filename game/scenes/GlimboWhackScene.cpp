#include <string>

#include "engine/ui/KeyTap.h"
#include "engine/ui/TapArea.h"
#include "game/audio/MusicTracks.h"
#include "game/effects/Bounce2d.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/minigames/whack/GlimboWhackAC.h"
#include "game/minigames/whack/GlimboWhackACUIUpdater.h"
#include "game/minigames/whack/Whackable.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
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

constexpr int kHoleColumns = 3;
constexpr int kRows = 3;
constexpr Vec2 kHoleSpacing{330, 380};
// Low enough in the field that a target of the top row, risen and overshooting, stays
// clear of the lives and the clock above it.
constexpr float kTopRowY = 320;
// The field slides to a height of 10 from below; its anchor puts it under the scores.
constexpr engine::Vec2 kFieldAnchor{0.5f, 0.42f};
constexpr float kTargetSize = 210;
const Color kGrass = Color::Rgb(0x5fb84a);
const Color kGrassDark = Color::Rgb(0x2f7a32);
const Color kSoil = Color::Rgb(0x3a2414);

// The target's tap goes down the moment the finger does: waiting for the release would
// let a fast one sink away.
void TapTarget(const Operation& operation, GameObject& object) {
    object.name = operation.name;
    object.AddComponent<engine::TapArea>().onTap.AddListener(operation.call);
}

// The number keys whack the holes in reading order, 1 at the top left: "holes:0" is "1".
std::string HoleKey(const GameObject& hole) {
    const std::size_t colon = hole.name.find(':');
    return colon == std::string::npos ? ""
                                      : std::to_string(std::stoi(hole.name.substr(colon + 1)) + 1);
}

Whackable& Target(GameObject* hole, bool glimbo) {
    GameObject& target = Node("target", hole, {0.5f, 0.5f}, {0, -100}, {kTargetSize, kTargetSize});
    auto& whackable = target.AddComponent<Whackable>();
    whackable.isGlimbo = glimbo;
    TapTarget(GLIMBO_OP(whackable, OnWhacked).Tagged(glimbo ? "glimbo" : "robot"), target);
    target.AddComponent<engine::KeyTap>().key = HoleKey(*hole);
    return whackable;
}

engine::Template WhackGlimboTemplate() {
    return [](GameObject* hole) -> GameObject& {
        Whackable& whackable = Target(hole, true);
        GlimboPicture("glimboFace", &whackable.gameObject(), {0, 0}, kTargetSize);
        return whackable.gameObject();
    };
}

// Some robots come disguised under a glimbo mask, to catch a player who taps on colour.
engine::Template RobotTemplate() {
    return [](GameObject* hole) -> GameObject& {
        Whackable& whackable = Target(hole, false);
        GameObject& target = whackable.gameObject();
        RobotPicture("robotFace", &target, {0, -10}, {}, 0.55f);
        GameObject& mask = GlimboPicture("distract", &target, {0, 40}, 150);
        mask.SetActive(false);
        whackable.distract = engine::RefTo(&mask);
        return target;
    };
}

void Meadow() {
    GameObject& field = Fill("meadow", nullptr);
    Shape(field, ImageShape::Rectangle, Color::Rgb(0x8fd7ff)).gradient =
        engine::Image::Gradient{Color::Rgb(0xd8f3ff), engine::GradientDirection::Vertical};
    Shape(Node("hills", &field, {0.5f, 0}, {0, 560}, {2400, 1500}), ImageShape::Ellipse,
          Color::Rgb(0x7cc95f));
    Text(Node("whackTitle", &field, {0.5f, 0.5f}, {0, 740}, {900, 100}), Say("glimbowhack"), 76,
         palette::kInk, Alignment::MiddleCenter, true);
}

// A hole of the field: the dark opening behind, the hole the targets rise from, and the
// grass lip in front that hides a target before it rises. The grass takes the taps that
// land on it, so only what shows of a target can be hit.
GameObject& Hole(GameObject& panel, Vec2 at, int index) {
    Shape(Node("holeOpening", &panel, {0.5f, 0.5f}, at, {260, 96}), ImageShape::Ellipse, kSoil)
        .outline = engine::Image::Outline{Color::Rgb(0x24160c), 6};
    GameObject& hole = Node("holes:" + std::to_string(index), &panel, {0.5f, 0.5f}, at, {260, 96});
    GameObject& lip = Node("holeLip", &panel, {0.5f, 0.5f}, at + Vec2{0, -118}, {300, 210});
    Shape(lip, ImageShape::Rectangle, kGrass).raycastTarget = true;
    KeyBadge(lip, HoleKey(hole));
    Shape(Node("holeRim", &panel, {0.5f, 0.5f}, at + Vec2{0, -14}, {280, 44}), ImageShape::Ellipse,
          kGrassDark)
        .raycastTarget = true;
    return hole;
}

void PlayField(GlimboWhackAC& game, GlimboWhackACUIUpdater& ui) {
    GameObject& panel = Node("playHoles", nullptr, kFieldAnchor, {0, -900}, {1080, 1360});
    Rounded(panel, kGrass, 80).outline = engine::Image::Outline{kGrassDark, 10};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kHoleColumns; ++column) {
            const Vec2 at{(column - 1) * kHoleSpacing.x, kTopRowY - row * kHoleSpacing.y};
            game.holes.push_back(engine::RefTo(&Hole(panel, at, row * kHoleColumns + column)));
        }
    }
    ui.playHoles = engine::RefTo(&panel);
    game.glimboTemplate = WhackGlimboTemplate();
    game.robotTemplate = RobotTemplate();
}

engine::Label& ScoreBadge(GameObject& panel, const std::string& name, float x, Color accent) {
    GameObject& badge = Node(name + "Badge", &panel, {0.5f, 0.5f}, {x, 600}, {300, 130});
    Rounded(badge, Color::Rgb(0x000000, 0.45f), 65).outline = engine::Image::Outline{accent, 5};
    GameObject& score = Node(name, &badge, {0.5f, 0.5f}, {50, 0}, {170, 110});
    score.AddComponent<Bounce2d>();
    return Text(score, "0", 72, accent, Alignment::MiddleCenter, true);
}

// A heart from two circles and a point.
GameObject& Life(GameObject& panel, int index) {
    GameObject& heart = Node("lives:" + std::to_string(index), &panel, {0.5f, 0.5f},
                             {(index - 1) * 90.0f, 470}, {80, 72});
    for (float side : {-1.0f, 1.0f}) {
        Shape(Node("lobe", &heart, {0.5f, 0.5f}, {side * 19, 12}, {44, 44}), ImageShape::Circle,
              palette::kBerry);
    }
    Shape(Node("point", &heart, {0.5f, 0.5f}, {0, -8}, {80, 56}), ImageShape::Polygon,
          palette::kBerry)
        .points = {{0.02f, 0.72f}, {0.98f, 0.72f}, {0.5f, 0}};
    return heart;
}

void Scores(const GlimboWhackAC& game, GlimboWhackACUIUpdater& ui) {
    GameObject& panel = Node("scores", nullptr, {0.5f, 0.5f}, {0, 900}, {1080, 1920});
    ui.playerScoreLabel =
        engine::RefTo(&ScoreBadge(panel, "playerScoreLabel", -330, palette::kGold));
    GlimboPicture("playerIcon", panel.Find("playerScoreLabelBadge"), {-90, 0}, 90);
    ui.robotScoreLabel = engine::RefTo(&ScoreBadge(panel, "robotScoreLabel", 330, palette::kSky));
    RobotPicture("robotIcon", panel.Find("robotScoreLabelBadge"), {-90, 0}, {}, 0.26f);
    for (int index = 0; index < 3; ++index) {
        ui.lives.push_back(engine::RefTo(&Life(panel, index)));
    }
    Live(Text(Node("timeLeft", &panel, {0.5f, 0.5f}, {0, 385}, {700, 60}), "", 44, palette::kInk,
              Alignment::MiddleCenter, true),
         [&game] { return Say("time left") + ": " + std::to_string(game.SecondsLeft()); });
    ui.scores = engine::RefTo(&panel);
}

void EndScreen(GlimboWhackACUIUpdater& ui) {
    kit::EndScreen end =
        MiniGameEndScreen("winLooseText", "winAmountText", [&ui] { return ui.shownAmount; });
    end.screen.name = "endscreen";  // named after the field, spelt as this game spells it
    ui.winLooseText = engine::RefTo(&end.title);
    ui.winAmountText = engine::RefTo(&end.amount);
    ui.endscreen = engine::RefTo(&end.screen);
}

}  // namespace

void BuildGlimboWhack() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& holder = GameObject::Create("GlimboWhackAC");
    auto& game = holder.AddComponent<GlimboWhackAC>();
    auto& ui = holder.AddComponent<GlimboWhackACUIUpdater>();
    holder.AddComponent<timeSetter>();
    Meadow();
    PlayField(game, ui);
    MiniGameTopBar();
    Scores(game, ui);
    EndScreen(ui);
    MiniGameSurroundings(kGrassDark);
}

}  // namespace game::scenes
