#include <array>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Row.h"
#include "engine/ui/SortingGroup.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/MusicTracks.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/VariableReader.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/blackjack/BetButtons.h"
#include "game/minigames/blackjack/CardUI.h"
#include "game/minigames/blackjack/GlimboJackManager.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/minigames/shared/LiveText.h"
#include "game/minigames/shared/endingCircle.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/GlimboPicture.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr Vec2 kCardSize{190, 266};
const Color kFeltTop = Color::Rgb(0x1f8a55);
const Color kFeltBottom = Color::Rgb(0x0a3d24);
const Color kRed = Color::Rgb(0xd32f2f);
const Color kBlack = Color::Rgb(0x1c1c28);
const Color kSteel = Color::Rgb(0xb8c4d6);
const Color kSteelDark = Color::Rgb(0x5d6b82);
const Color kEye = Color::Rgb(0x52f3ff);

std::string Say(const std::string& key) {
    return AppLanguage::GetLanguageKeyString(key);
}

std::string Abbreviated(const engine::BigInteger& amount) {
    return AbbrevationUtility::AbbreviateNumber(amount);
}

engine::BigInteger Balance() {
    VariableReader* store = VariableReader::Instance();
    return store ? store->glimboReader : 0;
}

LiveText& Live(engine::Label& label, std::function<std::string()> source) {
    auto& live = label.gameObject().AddComponent<LiveText>();
    live.label = engine::RefTo(&label);
    live.source = std::move(source);
    return live;
}

// ---- cards ----------------------------------------------------------------------------

struct Suit {
    const char* glyph;
    Color color;
};

// The faces are only dressing: the suit follows the deal order, the game has no suits.
constexpr std::array<int, 8> kSuitOrder{0, 1, 3, 2, 1, 0, 2, 3};
const std::array<Suit, 4> kSuits{
    {{"\u2660", kBlack}, {"\u2665", kRed}, {"\u2663", kBlack}, {"\u2666", kRed}}};

void Shadow(GameObject& card, float radius) {
    Rounded(Node("shadow", &card, {0.5f, 0.5f}, {7, -9}, card.rect().sizeDelta),
            Color::Rgb(0x000000, 0.35f), radius);
}

engine::Template CardTemplate() {
    auto dealt = std::make_shared<int>(0);
    return [dealt](GameObject* parent) -> GameObject& {
        const Suit& suit = kSuits[kSuitOrder[(*dealt)++ % kSuitOrder.size()]];
        GameObject& card = Node("card", parent, {0.5f, 0.5f}, {0, 0}, kCardSize);
        Shadow(card, 20);
        engine::Image& face = Rounded(Fill("face", &card), Color::White(), 20);
        face.gradient =
            engine::Image::Gradient{Color::Rgb(0xf4efe4), engine::GradientDirection::Vertical};
        face.outline = engine::Image::Outline{Color::Rgb(0xb9b2a4), 3};
        Text(Node("watermark", &card, {0.5f, 0.5f}, {0, -6}, {180, 180}), suit.glyph, 170,
             suit.color.WithAlpha(0.13f));
        Text(Node("pipTop", &card, {0, 1}, {30, -78}, {50, 44}), suit.glyph, 36, suit.color);
        GameObject& bottom = Node("pipBottom", &card, {1, 0}, {-30, 32}, {50, 50});
        bottom.rect().rotation = 180;
        Text(bottom, suit.glyph, 40, suit.color);
        auto& ui = card.AddComponent<CardUI>();
        engine::Label& rank = Text(Node("cardScore", &card, {0.5f, 0.5f}, {0, 0}, {176, 150}), "",
                                   112, suit.color, Alignment::MiddleCenter, true);
        ui.cardScore = engine::RefTo(&rank);
        // The corner repeats the rank, so it still reads when the next card covers the middle.
        engine::Label& corner = Text(Node("rankTop", &card, {0, 1}, {30, -34}, {56, 50}), "", 40,
                                     suit.color, Alignment::MiddleCenter, true);
        Live(corner, [shown = engine::RefTo(&rank)] { return shown ? shown->text : ""; });
        return card;
    };
}

// A face-down card: a red back with a gold frame and a lattice of diamonds.
GameObject& CardBack(const std::string& name, GameObject* parent, Vec2 position, float tilt) {
    GameObject& back = Node(name, parent, {0.5f, 0.5f}, position, kCardSize);
    back.rect().rotation = tilt;
    Shadow(back, 20);
    engine::Image& paint = Rounded(Fill("back", &back), Color::Rgb(0xc62848), 20);
    paint.gradient =
        engine::Image::Gradient{Color::Rgb(0x7b1230), engine::GradientDirection::Vertical};
    paint.outline = engine::Image::Outline{Color::White(), 8};
    GameObject& frame = Node("frame", &back, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{36, 36});
    Rounded(frame, Color::Rgb(0x000000, 0), 10).outline = engine::Image::Outline{palette::kGold, 4};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            Vec2 at{(col - 1) * 44.0f + (row % 2) * 22.0f - 11, (row - 1.5f) * 52.0f};
            engine::Image& diamond = Shape(Node("diamond", &back, {0.5f, 0.5f}, at, {30, 42}),
                                           ImageShape::Polygon, palette::kGold.WithAlpha(0.8f));
            diamond.points = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        }
    }
    return back;
}

// ---- the table ------------------------------------------------------------------------

void Felt(GameObject& canvas) {
    Shape(canvas, ImageShape::Rectangle, kFeltTop).gradient =
        engine::Image::Gradient{kFeltBottom, engine::GradientDirection::Vertical};
    Shape(Node("feltGlow", &canvas, {0.5f, 0.5f}, {0, -40}, {1500, 1300}), ImageShape::Ellipse,
          Color::Rgb(0x46c47f, 0.16f));
    GameObject& ring = Node("feltRing", &canvas, {0.5f, 0.5f}, {0, -118}, {900, 200});
    Shape(ring, ImageShape::Ellipse, Color::Rgb(0x000000, 0.10f)).outline =
        engine::Image::Outline{palette::kGold.WithAlpha(0.55f), 5};
    Text(Node("feltTitle", &canvas, {0.5f, 0.5f}, {0, -90}, {800, 90}), Say("glimbojack"), 76,
         palette::kGold.WithAlpha(0.75f), Alignment::MiddleCenter, true);
    Text(Node("feltRules", &canvas, {0.5f, 0.5f}, {0, -164}, {640, 70}), Say("rules line"), 28,
         palette::kCream.WithAlpha(0.6f));
}

// The dealer: a friendly steel robot in a bow tie, bounced on every card it deals.
Bounce2d& RobotDealer(GameObject& canvas) {
    GameObject& robot = Node("robotDealer", &canvas, {0.5f, 0.5f}, {0, 630}, {360, 380});
    auto part = [&robot](const char* name, Vec2 at, Vec2 size, ImageShape shape,
                         Color color) -> engine::Image& {
        return Shape(Node(name, &robot, {0.5f, 0.5f}, at, size), shape, color);
    };
    part("antenna", {0, 175}, {14, 70}, ImageShape::Rectangle, kSteelDark);
    part("antennaBall", {0, 215}, {42, 42}, ImageShape::Circle, palette::kBerry);
    part("earLeft", {-165, 60}, {40, 110}, ImageShape::RoundedRectangle, kSteelDark);
    part("earRight", {165, 60}, {40, 110}, ImageShape::RoundedRectangle, kSteelDark);
    part("neck", {0, -75}, {90, 70}, ImageShape::Rectangle, kSteelDark);
    engine::Image& body =
        part("body", {0, -160}, {300, 130}, ImageShape::RoundedRectangle, Color::Rgb(0x2d1b4e));
    body.cornerRadius = 40;
    body.gradient =
        engine::Image::Gradient{Color::Rgb(0x1a0f2e), engine::GradientDirection::Vertical};
    part("collar", {0, -108}, {120, 40}, ImageShape::Polygon, Color::White()).points = {
        {0, 1}, {1, 1}, {0.5f, 0}};
    part("bowLeft", {-34, -112}, {60, 44}, ImageShape::Polygon, kRed).points = {
        {0, 0}, {1, 0.5f}, {0, 1}};
    part("bowRight", {34, -112}, {60, 44}, ImageShape::Polygon, kRed).points = {
        {1, 0}, {0, 0.5f}, {1, 1}};
    part("bowKnot", {0, -112}, {24, 24}, ImageShape::Circle, Color::Rgb(0x9a1b1b));
    engine::Image& head = part("head", {0, 60}, {300, 230}, ImageShape::RoundedRectangle, kSteel);
    head.cornerRadius = 60;
    head.gradient =
        engine::Image::Gradient{Color::Rgb(0x7d8ba3), engine::GradientDirection::Vertical};
    head.outline = engine::Image::Outline{Color::Rgb(0x3c4658), 6};
    part("visor", {0, 85}, {240, 100}, ImageShape::RoundedRectangle, Color::Rgb(0x14203a))
        .cornerRadius = 40;
    part("eyeLeft", {-55, 85}, {56, 56}, ImageShape::Circle, kEye);
    part("eyeRight", {55, 85}, {56, 56}, ImageShape::Circle, kEye);
    part("glintLeft", {-45, 97}, {16, 16}, ImageShape::Circle, Color::White());
    part("glintRight", {65, 97}, {16, 16}, ImageShape::Circle, Color::White());
    part("mouth", {0, 0}, {150, 36}, ImageShape::RoundedRectangle, Color::Rgb(0x14203a))
        .cornerRadius = 14;
    for (int tooth = -2; tooth <= 2; ++tooth) {
        part("grille", {tooth * 26.0f, 0}, {8, 24}, ImageShape::Rectangle, kEye.WithAlpha(0.8f));
    }
    return robot.AddComponent<Bounce2d>();
}

void Deck(GameObject& canvas) {
    for (int i = 0; i < 3; ++i) {
        CardBack("deck", &canvas, {345 + i * 5.0f, 640 + i * 6.0f}, -8 + i * 3.0f);
    }
}

// A pill with a caption above the total it shows.
engine::Label& TotalBadge(GameObject& canvas, const std::string& name, const std::string& caption,
                          Vec2 position, Color accent) {
    GameObject& badge = Node(name + "Badge", &canvas, {0.5f, 0.5f}, position, {260, 120});
    Rounded(badge, Color::Rgb(0x000000, 0.38f), 60).outline = engine::Image::Outline{accent, 5};
    Text(Node("caption", &badge, {0.5f, 0.5f}, {-58, 0}, {130, 60}), caption, 34, palette::kCream,
         Alignment::MiddleCenter, true);
    return Text(Node(name, &badge, {0.5f, 0.5f}, {62, 0}, {110, 100}), "0", 70, accent,
                Alignment::MiddleCenter, true);
}

engine::GameObject& CardRow(GameObject& canvas, const std::string& name, float y) {
    GameObject& row = Node(name, &canvas, {0.5f, 0.5f}, {0, y}, {1040, kCardSize.y});
    auto& layout = row.AddComponent<engine::Row>();
    layout.spacing = -40;  // cards overlap like a hand held fanned out
    layout.childAlignment = Alignment::MiddleCenter;
    return row;
}

void Table(GlimboJackManager& manager) {
    GameObject& canvas = Fill("gameCanvas", nullptr);
    manager.gameCanvas = engine::RefTo(&canvas);
    Felt(canvas);
    manager.bounce2D = engine::RefTo(&RobotDealer(canvas));
    Deck(canvas);
    manager.dealerScoreUItext =
        engine::RefTo(&TotalBadge(canvas, "dealerScoreUItext", Say("dealer"), {0, 355}, kEye));
    manager.cardRowDealer = engine::RefTo(&CardRow(canvas, "cardRowDealer", 140));
    manager.cardRow = engine::RefTo(&CardRow(canvas, "cardRow", -375));
    manager.playerScoreUItext = engine::RefTo(
        &TotalBadge(canvas, "playerScoreUItext", Say("you"), {0, -590}, palette::kGold));
    manager.cardTemplate = CardTemplate();
}

// ---- panels ---------------------------------------------------------------------------

void TopBar() {
    GameObject& bar = Fill("topBar", nullptr);
    engine::Button& leave = CaptionButton("Leave", &bar, {0.5f, 0.5f}, {-380, 860}, {240, 100},
                                          Say("leave"), palette::kBerry, [] {
                                              if (LeaveBTN* button = LeaveBTN::Instance()) {
                                                  button->Leave();
                                              }
                                          });
    leave.gameObject().AddComponent<LeaveBTN>().leaveBTN = engine::RefTo(&leave.gameObject());

    GameObject& purse = Node("balance", &bar, {0.5f, 0.5f}, {330, 860}, {330, 100});
    Rounded(purse, Color::Rgb(0x000000, 0.4f), 50).outline =
        engine::Image::Outline{palette::kGold, 4};
    GlimboPicture("balanceGlimbo", &purse, {-118, 0}, 76);
    engine::Label& glimbos = Text(Node("glimbosText", &purse, {0.5f, 0.5f}, {38, 0}, {220, 80}), "",
                                  56, palette::kGold, Alignment::MiddleCenter, true);
    Live(glimbos, [] { return Abbreviated(Balance()); });
}

engine::Button& BetChoice(GameObject& panel, bool allIn) {
    const std::string name = std::string("BTN_PlaceBet:") + (allIn ? "true" : "false");
    const Color color = allIn ? Color::Rgb(0xf5a623) : palette::kSky;
    engine::Button& button = CaptionButton(
        name, &panel, {0.5f, 0.5f}, {allIn ? -240.0f : 240.0f, -40}, {420, 230}, "", color, [] {});
    engine::GameObject& object = button.gameObject();
    // The caption keeps to the upper half, so a long one shrinks instead of reaching the amount.
    GameObject& caption = *object.Find("caption");
    caption.rect().SetAnchor({0.5f, 0.5f});
    caption.rect().anchoredPosition = {0, 45};
    caption.rect().sizeDelta = {380, 90};
    caption.GetComponent<engine::Label>()->text = Say(allIn ? "all in" : "half");
    engine::Label& amount = Text(Node("stake", &object, {0.5f, 0.5f}, {0, -50}, {380, 80}), "", 60,
                                 palette::kInk, Alignment::MiddleCenter, true);
    Live(amount, [allIn] { return Abbreviated(allIn ? Balance() : Balance() / 2); });
    return button;
}

void BetPanel(GlimboJackManager& manager) {
    GameObject& panel = Node("betButtons", nullptr, {0.5f, 0}, {0, 0}, {1080, 720});
    panel.rect().pivot = {0.5f, 0};
    panel.rect().anchoredPosition = {0, -engine::RectTransform::kCanvasSize.y};
    engine::Image& sheet = Rounded(panel, palette::kPanel, 70);
    sheet.raycastTarget = true;
    sheet.outline = engine::Image::Outline{palette::kGold, 6};
    Text(Node("betTitle", &panel, {0.5f, 1}, {0, -90}, {900, 100}), Say("place bet"), 72,
         palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("betHint", &panel, {0.5f, 1}, {0, -170}, {900, 60}),
         Say("stake") + ": " + Say("all in") + " / " + Say("half"), 36, palette::kCream);
    engine::Button& allIn = BetChoice(panel, true);
    engine::Button& half = BetChoice(panel, false);
    // One stake per visit: both choices go grey once either is taken.
    auto place = [&manager, &allIn, &half](bool all) {
        if (!allIn.interactable) {
            return;
        }
        allIn.interactable = half.interactable = false;
        manager.BTN_PlaceBet(all);
    };
    allIn.onClick.AddListener([place] { place(true); });
    half.onClick.AddListener([place] { place(false); });
    manager.betButtons = engine::RefTo(&panel);
}

void PlayPanel(GlimboJackManager& manager) {
    GameObject& panel = Node("playButtons", nullptr, {0.5f, 0}, {0, 0}, {1000, 260});
    panel.rect().pivot = {0.5f, 0};
    panel.rect().anchoredPosition = {0, -engine::RectTransform::kCanvasSize.y};
    engine::Label& stake = Text(Node("stakeText", &panel, {1, 1}, {-150, -40}, {300, 60}), "", 40,
                                palette::kCream, Alignment::MiddleCenter, true);
    Live(stake, [&manager] { return Say("stake") + ": " + Abbreviated(manager.bet); });
    struct Choice {
        const char* name;
        const char* key;
        const char* hint;
        float x;
        Color color;
        void (GlimboJackManager::*call)();
    };
    for (const Choice& choice :
         {Choice{"BTN_Hit", "hit", "H", -240, palette::kLime, &GlimboJackManager::BTN_Hit},
          Choice{"BTN_Stand", "stand", "S", 240, palette::kBerry, &GlimboJackManager::BTN_Stand}}) {
        engine::Button& button = CaptionButton(
            choice.name, &panel, {0.5f, 0}, {choice.x, 85}, {440, 160}, Say(choice.key),
            choice.color, [&manager, call = choice.call] { (manager.*call)(); });
        // The caption leaves the corners to the key hint, so a long one shrinks before it.
        button.gameObject().Find("caption")->rect().sizeDelta.x = -2 * 72;
        GameObject& hint = Node("keyHint", &button.gameObject(), {1, 1}, {-36, -36}, {48, 48});
        Rounded(hint, Color::Rgb(0x000000, 0.3f), 12);
        Text(hint, choice.hint, 30, Color::White(), Alignment::MiddleCenter, true);
    }
    panel.SetActive(false);
    manager.playButtons = engine::RefTo(&panel);
}

void EndScreen(GlimboJackManager& manager) {
    GameObject& screen = Fill("endScreen", nullptr);
    Shape(screen, ImageShape::Rectangle, Color::Rgb(0x000000, 0.55f)).raycastTarget = true;
    GameObject& card = Node("endPanel", &screen, {0.5f, 0.5f}, {0, -120}, {860, 560});
    engine::Image& sheet = Rounded(card, palette::kPanel, 70);
    sheet.outline = engine::Image::Outline{palette::kGold, 8};
    manager.winLooseText =
        engine::RefTo(&Text(Node("winLooseText", &card, {0.5f, 1}, {0, -120}, {780, 150}), "", 110,
                            palette::kGold, Alignment::MiddleCenter, true));
    GlimboPicture("winGlimbo", &card, {-200, -40}, 150);
    manager.winAmountText =
        engine::RefTo(&Text(Node("winAmountText", &card, {0.5f, 0.5f}, {110, -40}, {420, 130}), "",
                            100, Color::White(), Alignment::MiddleLeft, true));
    Live(Text(Node("winCaption", &card, {0.5f, 0}, {0, 70}, {700, 60}), "", 40, palette::kCream),
         [&manager] {
             return AppLanguage::GetCountedString("glimbos",
                                                  manager.winState == "draw" ? 0 : manager.bet);
         });
    screen.SetActive(false);
    manager.endScreen = engine::RefTo(&screen);
}

// ---- around the game ------------------------------------------------------------------

void RulesSheet() {
    GameObject& sheet = Fill("rules", nullptr);
    sheet.AddComponent<engine::SortingGroup>().sortingOrder = 50;
    Shape(sheet, ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget = true;
    GameObject& page = Node("rulesPage", &sheet, {0.5f, 0.5f}, {0, 80}, {900, 900});
    Rounded(page, palette::kPanel, 60).outline = engine::Image::Outline{palette::kGold, 6};
    Text(Node("rulesTitle", &page, {0.5f, 1}, {0, -80}, {780, 90}), Say("rules"), 64,
         palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("rulesText", &page, {0.5f, 0.5f}, {0, 40}, {800, 560}), Say("rules sheet"), 40,
         palette::kCream, Alignment::MiddleLeft);
    engine::Button& close = CaptionButton("ClickedBtn:close", &page, {0.5f, 0}, {0, 100},
                                          {300, 110}, Say("close"), palette::kLime, [] {});
    auto& closer = close.gameObject().AddComponent<BetButtons>();
    closer.betButtons = engine::RefTo(&close.gameObject());
    closer.set = close.gameObject().rect().anchoredPosition;
    closer.objects = {engine::RefTo(&sheet)};
    closer.enable = false;
    close.onClick.AddListener([&closer] { closer.ClickedBtn(); });
    sheet.SetActive(false);

    engine::Button& open = CaptionButton("ClickedBtn:rules", nullptr, {0.5f, 0.5f}, {-110, 1100},
                                         {100, 100}, "?", palette::kSky, [] {});
    auto& opener = open.gameObject().AddComponent<BetButtons>();
    opener.betButtons = engine::RefTo(&open.gameObject());
    opener.set = {-110, 860};
    opener.delay = 0.8f;
    opener.objects = {engine::RefTo(&sheet)};
    opener.enable = true;
    open.onClick.AddListener([&opener] { opener.ClickedBtn(); });
}

void WayHome() {
    GameObject& holder = engine::GameObject::Create("SceneLoader");
    auto& loader = holder.AddComponent<SceneLoader>();
    loader.sceneToLoad = kHomeLoader;
    GameObject& cover = Fill("loadHome", nullptr);
    cover.AddComponent<engine::SortingGroup>().sortingOrder = 200;
    Shape(cover, ImageShape::Rectangle, palette::kInk).raycastTarget = true;
    GlimboPicture("loadHomeGlimbo", &cover, {0, 120}, 300);
    Text(Node("loadHomeText", &cover, {0.5f, 0.5f}, {0, -120}, {900, 100}), Say("loading"), 64,
         palette::kCream, Alignment::MiddleCenter, true);
    cover.SetActive(false);
    loader.loadHome = engine::RefTo(&cover);
}

// The scene opens through a dark circle shrinking into the table.
void OpeningCircle() {
    GameObject& circle = Node("endingCircle", nullptr, {0.5f, 0.5f}, {0, 0}, {2300, 2300});
    circle.AddComponent<engine::SortingGroup>().sortingOrder = 150;
    Shape(circle, ImageShape::Circle, Color::Rgb(0x06261a));
    circle.AddComponent<endingCircle>().speed = 2.2f;
}

}  // namespace

void BuildGlimboJack() {
    SceneAudio(MusicTracks::Normal());
    GameObject& game = engine::GameObject::Create("GlimboJackManager");
    auto& manager = game.AddComponent<GlimboJackManager>();
    game.AddComponent<timeSetter>();
    Table(manager);
    TopBar();
    BetPanel(manager);
    PlayPanel(manager);
    RulesSheet();
    EndScreen(manager);
    WayHome();
    OpeningCircle();
}

}  // namespace game::scenes
