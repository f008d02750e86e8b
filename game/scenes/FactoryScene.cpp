/*
 * Builds the factory scene: a power station above, and below it a floor with a prestige meter, a
 * hook and a conveyor belt. Three manager components are wired up here: pwManager on the station,
 * monkeFactory and prestigeReader on the canvas. Things that appear during play, such as boxes,
 * glimbos and clouds, are passed to the managers as templates, functions that build a fresh object
 * under a given parent. The tags and colliders set in those templates, and on the strip under the
 * belt, are what the physics side has to tell them apart.
 */
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Christmas.h"
#include "game/scenes/Season2Pieces.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/season2/boxBehaviour.h"
#include "game/season2/glimboBehaviour.h"
#include "game/season2/monkeFactory.h"
#include "game/season2/prestigeReader.h"
#include "game/season2/pwManager.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr float kBeltY = -690;
// Rests a box on the belt: the belt's top is 25 above its centre and half a box is 75, which makes
// 100. Changing the height of either one means changing this offset.
constexpr float kBoxY = kBeltY + 100;
constexpr Vec2 kBoxSize{210, 150};
constexpr Vec2 kBoxEntry{640, kBoxY};
constexpr Vec2 kGlimboWait{0, -250};
constexpr float kGlimboSize = 130;
const Color kCardboard = Color::Rgb(0xc08a4e);
const Color kCloud = Color::Rgb(0xffffff, 0.9f);
constexpr float kCloudSeconds = 14;
constexpr float kCloudTravel = 1500;

// A bar that fills from the left, read by the slider on it.
engine::Slider& Bar(const std::string& name, GameObject& parent, Vec2 at, Vec2 size, Color fill) {
    GameObject& bar = Node(name, &parent, {0.5f, 0.5f}, at, size);
    Rounded(bar, palette::kInk, size.y / 2).outline = engine::Image::Outline{palette::kCream, 5};
    auto& slider = bar.AddComponent<engine::Slider>();
    // For display only: the player cannot drag it, and the starting value is set without notifying
    // listeners.
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&Rounded(Fill("fill", &bar), fill, size.y / 2));
    slider.SetValueWithoutNotify(0);
    return slider;
}

// The box is kinematic, so gravity does not pull it off the belt, and its collider is a trigger,
// so it detects an overlap without pushing the other body away.
engine::Template BoxTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& box = Node("box", parent, {0.5f, 0.5f}, {0, 0}, kBoxSize);
        box.tag = "box";
        auto& behaviour = box.AddComponent<boxBehaviour>();
        behaviour.imageRender = engine::RefTo(&Rounded(box, kCardboard, 12));
        box.GetComponent<engine::Image>()->outline = engine::Image::Outline{season2::kWood, 6};
        GameObject& empty = Node("boxEmpty", &box, {0.5f, 1}, {0, -22}, {170, 30});
        Rounded(empty, season2::kWood, 10);
        // Has no size of its own; it is a handle that shows or hides the whole Glimbo picture
        // inside it.
        GameObject& full = Node("boxFull", &box, {0.5f, 1}, {0, 10}, {0, 0});
        GlimboPicture("boxGlimbo", &full, {0, 0}, 110);
        // The order counts: index 0 is the empty look and index 1 the full one.
        behaviour.sprites = {engine::RefTo(&empty), engine::RefTo(&full)};
        GameObject& badge = Node("x2", &box, {1, 1}, {-10, -10}, {80, 80});
        Shape(badge, ImageShape::Circle, palette::kGold);
        Text(Fill("x2Text", &badge), "x2", 40, palette::kInk, Alignment::MiddleCenter, true);
        behaviour.x2 = engine::RefTo(&badge);
        box.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
        box.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        return box;
    };
}

// Unlike the box, the glimbo keeps the rigid body's default type and a collider that is not made a
// trigger. The circle gets no explicit size here.
engine::Template GlimboTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& glimbo = GlimboPicture("dropGlimbo", parent, {0, 0}, kGlimboSize);
        glimbo.Find("shadow")->SetActive(false);  // it falls away from any floor
        glimbo.tag = "glimbo";
        glimbo.AddComponent<glimboBehaviour>();
        glimbo.AddComponent<engine::Rigidbody2D>();
        glimbo.AddComponent<engine::CircleCollider2D>();
        return glimbo;
    };
}

// A cloud grows in where it is placed and drifts across to the other side.
engine::Template CloudTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& cloud = Node("cloud", parent, {0.5f, 0.5f}, {0, 0}, {260, 120});
        for (const auto& [at, size] :
             {std::pair{Vec2{-70, -15}, Vec2{140, 90}}, std::pair{Vec2{20, 10}, Vec2{160, 120}},
              std::pair{Vec2{90, -20}, Vec2{120, 80}}}) {
            Shape(Node("puff", &cloud, {0.5f, 0.5f}, at, size), ImageShape::Ellipse, kCloud);
        }
        // Shared state, because the callback has to remember the start between ticks and its
        // captures are read-only inside the call. Copies of the callback see the same value.
        auto start = std::make_shared<std::optional<Vec2>>();
        engine::RectTransform& rect = cloud.rect();
        engine::Tween::Custom(cloud, kCloudSeconds, engine::Ease::Linear, [&rect, start](float p) {
            // The start is taken on the first tick rather than at build time, since the template
            // creates the cloud at {0, 0} and the caller places it afterwards.
            if (!*start) {
                *start = rect.anchoredPosition;
            }
            // A cloud left of centre drifts right, any other drifts left. Starting at x -620 it
            // ends at 880; starting at 620 it ends at -880.
            const float direction = (*start)->x < 0 ? 1.0f : -1.0f;
            rect.anchoredPosition.x = (*start)->x + direction * kCloudTravel * p;
            // Reaches full size after a tenth of the run, 1.4 of the 14 seconds, and then stays
            // there.
            const float grown = std::min(1.0f, p * 10);
            rect.localScale = {grown, grown};
        });
        // Uses the same duration as the drift, so the cloud is removed as its journey ends.
        engine::Destroy(&cloud, kCloudSeconds);
        return cloud;
    };
}

engine::Template BonusGlimboTemplate() {
    return [](GameObject* parent) -> GameObject& {
        return GlimboPicture("rglimbo", parent, {0, 0}, 90);
    };
}

// Both the bar and the amount text are centred at {0, 50}, so the amount reads across the bar; its
// 760 by 60 box fits inside the 800 by 70 bar.
void PowerStation(GameObject& canvas) {
    GameObject& station = Node("powerStation", &canvas, {0.5f, 1}, {0, -505}, {1000, 560});
    Rounded(station, season2::kHighSky.WithAlpha(0.55f), 50);
    GameObject& sky = Fill("cnvs", &station);
    auto& power = station.AddComponent<pwManager>();
    power.cnvs = engine::RefTo(&sky);
    power.cloud = CloudTemplate();
    power.rglimbo = BonusGlimboTemplate();
    // One place on each side of the station, so that a cloud placed at either one crosses towards
    // the other.
    power.pos = {Vec2{-620, 200}, Vec2{620, 120}};
    Text(Node("stationTitle", &station, {0.5f, 1}, {0, -55}, {900, 70}), Say("power station"), 54,
         palette::kCream, Alignment::MiddleCenter, true);
    power.powerslider =
        engine::RefTo(&Bar("powerslider", station, {0, 50}, {800, 70}, palette::kGold));
    power.amount = engine::RefTo(&Text(Node("amount", &station, {0.5f, 0.5f}, {0, 50}, {760, 60}),
                                       "", 40, palette::kInk, Alignment::MiddleCenter, true));
    Text(Node("readyCaption", &station, {0.5f, 0.5f}, {-200, -40}, {440, 60}),
         Say("ready to claim"), 40, palette::kCream, Alignment::MiddleRight);
    power.claimText =
        engine::RefTo(&Text(Node("claimText", &station, {0.5f, 0.5f}, {130, -40}, {200, 60}), "",
                            48, palette::kGold, Alignment::MiddleLeft, true));
    OpButton(GLIMBO_OP(power, claimpower), &station, {0.5f, 0}, {-200, 85}, {340, 120},
             Say("claim"), palette::kLime);
    // The manager gets this node twice: as the text to write in `t` and as the object in `anm`.
    GameObject& result = Node("t", &station, {0.5f, 0}, {210, 85}, {420, 80});
    power.t = engine::RefTo(&Text(result, "", 44, palette::kGold, Alignment::MiddleCenter, true));
    power.anm = engine::RefTo(&result);
}

void Belt(GameObject& canvas) {
    GameObject& belt = Node("belt", &canvas, {0.5f, 0.5f}, {0, kBeltY}, {1180, 50});
    Rounded(belt, season2::kSteel, 25).outline = engine::Image::Outline{palette::kInk, 6};
    // Gives nine rollers, from -500 to 500. The step is exact in floating point, so the last one
    // is not lost to rounding.
    for (float x = -500; x <= 500; x += 125) {
        Shape(Node("roller", &belt, {0.5f, 0.5f}, {x, 0}, {40, 40}), ImageShape::Circle,
              palette::kCream.WithAlpha(0.6f));
    }
    // An invisible trigger below the belt. At 1400 wide it reaches 110 beyond the belt on each
    // side, so a glimbo that falls past the belt's end can still meet it.
    GameObject& end = Node("end", &canvas, {0.5f, 0.5f}, {0, kBeltY - 200}, {1400, 60});
    end.tag = "end";
    end.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    // Boxes are taken off the belt into the bay on the left.
    GameObject& bay = Node("bay", &canvas, {0, 0.5f}, {90, kBoxY + 20}, {180, 300});
    // The raised order draws the bay over boxes that carry no sorting group, so a box slides in
    // behind it.
    bay.AddComponent<engine::SortingGroup>().sortingOrder = 10;
    Rounded(bay, season2::kNight, 20).outline = engine::Image::Outline{palette::kGold, 5};
}

void FactoryFloor(GameObject& canvas) {
    auto& factory = canvas.AddComponent<monkeFactory>();
    factory.canvas = engine::RefTo(&canvas);
    factory.pressArea =
        engine::RefTo(&Node("factoryFloor", &canvas, {0.5f, 0}, {0, 520}, {1080, 1040}));
    // Index 0 is where boxes enter, index 1 where the glimbo hangs before it drops.
    factory.spawnpos = {kBoxEntry, kGlimboWait};
    factory.newpakkage = BoxTemplate();
    factory.glimboObj = GlimboTemplate();
    factory.monke = Season2Sound("monkey");
    factory.x = Season2Sound("error");
    Text(Node("meterCaption", &canvas, {0.5f, 0.5f}, {0, 110}, {900, 60}), Say("prestige meter"),
         42, palette::kCream, Alignment::MiddleCenter, true);
    factory.monkeymeter =
        engine::RefTo(&Bar("monkeymeter", canvas, {0, 40}, {800, 70}, palette::kBerry));
    // One node serves two components: prestigeReader gets its text, as entry 0 of its list, and
    // monkeFactory gets the object itself.
    GameObject& pres = Node("prestigeReader.text:0", &canvas, {0.5f, 0.5f}, {0, -45}, {500, 70});
    auto& reader = canvas.AddComponent<prestigeReader>();
    reader.text.push_back(
        engine::RefTo(&Text(pres, "", 50, palette::kGold, Alignment::MiddleCenter, true)));
    factory.pres = engine::RefTo(&pres);
    Text(Node("factoryHint", &canvas, {0.5f, 0}, {0, 110}, {900, 60}), Say("factory hint"), 40,
         palette::kCream);
    // Spans y -200 to -80. The waiting glimbo, 130 across and centred at -250, tops out at -185,
    // so the hook overlaps it by 15 and looks attached.
    Shape(Node("hook", &canvas, {0.5f, 0.5f}, {0, kGlimboWait.y + 110}, {16, 120}),
          ImageShape::Rectangle, palette::kInk);
    Belt(canvas);
}

}  // namespace

// The canvas comes before the sections because they all hang from it, and the Christmas look comes
// last, when the finished canvas and the sound player are both there to be passed in.
void BuildFactory() {
    AudioInstancer& audio = SceneAudio(MusicTracks::Normal());
    GameObject& canvas = Season2Canvas(season2::kDaySky, season2::kNight);
    Season2Title(canvas, Say("factory"));
    PowerStation(canvas);
    FactoryFloor(canvas);
    BackToSeason2(canvas);
    ChristmasLook(canvas, audio);
}

}  // namespace game::scenes
