/*
 * Assembles the village scene around a farm component that lives on the canvas. BuildVillage adds
 * the farm and the prestigeReader first, then its helpers create the widgets and sounds and store
 * references to them in those components. One index from 0 to farm::kBuildings - 1 ties together a
 * plot, its picture, its build button, its price label and its buy method. Labels for changing
 * values are created empty, and the confirmation panel and both full-screen layers start inactive.
 */
#include <array>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Christmas.h"
#include "game/scenes/Season2Pieces.h"
#include "game/scenes/art/BuildingPicture.h"
#include "game/season2/farm.h"
#include "game/season2/prestigeReader.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

struct Plot {
    // Serves as the suffix of the patch's node name, as the key passed to Say for the heading, and
    // as the name of the building's picture.
    const char* key;
    Building building;
    // Offset of the patch from the centre of the canvas.
    Vec2 at;
};

// In the order farm, house, flat, island.
constexpr std::array<Plot, farm::kBuildings> kPlots{{
    {"farm", Building::Farm, {-265, 330}},
    {"house", Building::House, {265, 330}},
    {"flat", Building::Flat, {-265, -290}},
    {"island", Building::Island, {265, -290}},
}};

kit::Operation BuyOperation(farm& village, int index) {
    using Buy = void (farm::*)();
    // Must keep the same order as kPlots: the index that picks a plot there picks the buy method
    // here, so a swap would make a button buy another plot's building. The index has to be below
    // farm::kBuildings.
    constexpr std::array<std::pair<const char*, Buy>, farm::kBuildings> kBuys{
        {{"Bfarm", &farm::Bfarm},
         {"Bhouse", &farm::Bhouse},
         {"Bflat", &farm::Bflat},
         {"Bisland", &farm::Bisland}}};
    return Bind(village, kBuys[index].first, kBuys[index].second);
}

// A plot: its patch of grass, the building once bought, its build button and its price.
void PlotOf(GameObject& canvas, farm& village, int index) {
    const Plot& plot = kPlots[index];
    GameObject& patch =
        Node(std::string("plot") + plot.key, &canvas, {0.5f, 0.5f}, plot.at, {470, 540});
    Rounded(patch, season2::kDeepMeadow.WithAlpha(0.55f), 40);
    Text(Node("plotName", &patch, {0.5f, 1}, {0, -40}, {420, 60}), Say(plot.key), 46,
         palette::kCream, Alignment::MiddleCenter, true);
    // The farm reaches the parts of a plot by index, so picture, button and price label must all
    // be stored in the same slot.
    village.buildings[index] =
        engine::RefTo(&BuildingPicture(plot.key, &patch, {0, 10}, plot.building));
    // The farm is given the button's game object rather than the button itself, while pressing it
    // runs the buy method for this index.
    village.hammer[index] =
        engine::RefTo(&OpButton(BuyOperation(village, index), &patch, {0.5f, 0.5f}, {0, 20},
                                {300, 130}, Say("build"), palette::kGold)
                           .gameObject());
    GameObject& tag = Node("priceTag", &patch, {0.5f, 0}, {0, 55}, {300, 70});
    Rounded(tag, palette::kInk.WithAlpha(0.8f), 35);
    village.prices[index] = engine::RefTo(
        &Text(Node("prices:" + std::to_string(index), &tag, {0.5f, 0.5f}, {0, 0}, {280, 60}), "",
              40, palette::kGold, Alignment::MiddleCenter, true));
}

// Asks before a prestige, with the answers bound to the farm's yes and no methods. The buttons are
// 300 wide and centred 180 to either side, which leaves a gap of 60 between them.
void PrestigeConfirmation(farm& village) {
    GameObject& card = DimmedCard("prpanel", 50, {860, 600});
    Text(Node("prestigeAsk", &card, {0.5f, 1}, {0, -190}, {760, 280}), Say("prestige ask"), 48,
         Color::White());
    OpButton(GLIMBO_OP(village, yes), &card, {0.5f, 0}, {-180, 110}, {300, 130}, Say("yes"),
             palette::kLime);
    OpButton(GLIMBO_OP(village, no), &card, {0.5f, 0}, {180, 110}, {300, 130}, Say("no"),
             palette::kBerry);
    // The stored and hidden object is the card's parent, not the card, so the dimming around the
    // card appears and disappears together with it.
    village.prpanel = engine::RefTo(card.parent());
    card.parent()->SetActive(false);
}

// Makes two full-screen layers outside the canvas, each with a null parent: a plain 40% black one,
// and a nearly solid one with the closing text. Both are raycast targets, so while active they
// take the pointer instead of what lies beneath them. The farm gets a reference to each, since
// both start inactive.
void Ending(farm& village) {
    GameObject& dummy = Fill("dummyscreen", nullptr);
    Shape(dummy, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.4f)).raycastTarget = true;
    dummy.SetActive(false);
    village.dummyscreen = engine::RefTo(&dummy);
    GameObject& ending = Fill("endingScreen", nullptr);
    Shape(ending, engine::ImageShape::Rectangle, season2::kNight.WithAlpha(0.9f)).raycastTarget =
        true;
    Text(Node("endingText", &ending, {0.5f, 0.5f}, {0, 0}, {900, 200}), Say("prestige up"), 110,
         palette::kGold, Alignment::MiddleCenter, true);
    ending.SetActive(false);
    village.endingScreen = engine::RefTo(&ending);
}

// Hands the farm its sounds. Every entry of `sources` gets a "buy" sound of its own from a
// separate call, while `main` is the scene's existing music source, so whatever the farm does to
// it affects the music being played.
void Sounds(farm& village, AudioInstancer& audio) {
    for (auto& source : village.sources) {
        source = Season2Sound("buy");
    }
    village.main = audio.bgMusicSource;
    village.levelup = Season2Sound("victory");
    village.olevelup = Season2Sound("special");
    village.chaching = Season2Sound("glimbos_added");
    village.x = Season2Sound("error");
    // The order matters to code that picks by index: "monkey" is entry 0 and "whack" entry 1.
    village.monkey = {Season2Sound("monkey"), Season2Sound("whack")};
    village.audioMixer = &engine::Mixer();
}

}  // namespace

void BuildVillage() {
    AudioInstancer& audio = SceneAudio(MusicTracks::Normal());
    GameObject& canvas = Season2Canvas(season2::kDaySky, season2::kMeadow);
    // Both components are added before any widget because the helpers below take the farm by
    // reference, bind buttons to its methods and write into its fields.
    auto& village = canvas.AddComponent<farm>();
    auto& reader = canvas.AddComponent<prestigeReader>();
    Season2Title(canvas, Say("village"));
    BackToSeason2(canvas);
    village.glimbos = engine::RefTo(&Text(Node("glimbos", &canvas, {0.5f, 1}, {0, -250}, {900, 80}),
                                          "", 56, palette::kInk, Alignment::MiddleCenter, true));
    // The first label pushed becomes entry 0 of `text`, which is the number its node name carries.
    reader.text.push_back(
        engine::RefTo(&Text(Node("prestigeReader.text:0", &canvas, {0.5f, 1}, {0, -330}, {600, 60}),
                            "", 44, palette::kInk, Alignment::MiddleCenter, true)));
    for (int i = 0; i < farm::kBuildings; ++i) {
        PlotOf(canvas, village, i);
    }
    village.prestigeButton =
        engine::RefTo(&OpButton(GLIMBO_OP(village, prestigeIt), &canvas, {0.5f, 0}, {0, 170},
                                {520, 150}, Say("prestige"), palette::kBerry));
    PrestigeConfirmation(village);
    Ending(village);
    Sounds(village, audio);
    ChristmasLook(canvas, audio);
}

}  // namespace game::scenes
