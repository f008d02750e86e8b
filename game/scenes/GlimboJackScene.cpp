/*
 * Builds the blackjack scene and hands its pieces to a single GlimboJackManager. BuildGlimboJack
 * creates that manager first, since the later builders store references in it or bind buttons and
 * live texts to it. Control runs from the bet and play buttons into the manager; the stake, the
 * balance and the final amount are read back through lambdas whenever their labels ask. The rules
 * sheet stays outside this circuit: two BetButtons components, one that opens and one that closes,
 * share a reference to it.
 */
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Row.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/MusicTracks.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/blackjack/BetButtons.h"
#include "game/minigames/blackjack/CardUI.h"
#include "game/minigames/blackjack/GlimboJackManager.h"
#include "game/minigames/shared/timeSetter.h"
#include "game/scenes/MiniGamePieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/CardPicture.h"
#include "game/scenes/art/RobotPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

const Color kJackFeltTop = Color::Rgb(0x1f8a55);
const Color kJackFeltBottom = Color::Rgb(0x0a3d24);

// Cards come face up in deal order, so the table looks shuffled.
engine::Template CardTemplate() {
    // The count sits on the heap and the lambda holds a share of it, so it outlives this call and
    // every copy of the template counts on together. Only a new call to CardTemplate starts again
    // at 0.
    auto dealt = std::make_shared<int>(0);
    return [dealt](GameObject* parent) -> GameObject& {
        // The first card gets 0, the second 1, and so on. Nothing here wraps the count or sets it
        // back, so CardPicture has to cope with numbers larger than a deck.
        CardFront front = CardPicture("card", parent, (*dealt)++);
        auto& ui = front.card.AddComponent<CardUI>();
        ui.cardScore = engine::RefTo(&front.rank);
        return front.card;
    };
}

// ---- the table ------------------------------------------------------------------------

void Felt(GameObject& canvas) {
    Shape(canvas, ImageShape::Rectangle, kJackFeltTop).gradient =
        engine::Image::Gradient{kJackFeltBottom, engine::GradientDirection::Vertical};
    Shape(Node("feltGlow", &canvas, {0.5f, 0.5f}, {0, -40}, {1500, 1300}), ImageShape::Ellipse,
          Color::Rgb(0x46c47f, 0.16f));
    GameObject& ring = Node("feltRing", &canvas, {0.5f, 0.5f}, {0, -118}, {900, 200});
    Shape(ring, ImageShape::Ellipse, Color::Rgb(0x000000, 0.10f)).outline =
        engine::Image::Outline{palette::kGold.WithAlpha(0.55f), 5};
    Text(Node("feltTitle", &canvas, {0.5f, 0.5f}, {0, -90}, {800, 90}), Say("glimbojack"), 76,
         palette::kGold.WithAlpha(0.75f), Alignment::MiddleCenter, true);
    Text(Node("feltRules", &canvas, {0.5f, 0.5f}, {0, -170}, {640, 70}), Say("rules line"), 28,
         palette::kCream.WithAlpha(0.6f));
}

// The dealer, bounced on every card it deals.
Bounce2d& RobotDealer(GameObject& canvas) {
    return RobotPicture("robotDealer", &canvas, {0, 630}).AddComponent<Bounce2d>();
}

void Deck(GameObject& canvas) {
    // The three backs step 5 across and 6 up while the turn goes -8, -5, -2, so the last one lies
    // at (355, 652) and the edges of those before it still show.
    for (int i = 0; i < 3; ++i) {
        CardBackPicture("deck", &canvas, {345 + i * 5.0f, 640 + i * 6.0f}, -8 + i * 3.0f);
    }
}

// A pill with a caption above the total it shows.
engine::Label& TotalBadge(GameObject& canvas, const std::string& name, const std::string& caption,
                          Vec2 position, Color accent) {
    // The pill takes the suffix "Badge" so that the plain name stays with the number label, which
    // is what the caller gets back. Caption and total meet without overlapping: the first spans x
    // -123 to 7, the second 7 to 117, inside a pill that ends at 130.
    GameObject& badge = Node(name + "Badge", &canvas, {0.5f, 0.5f}, position, {260, 120});
    Rounded(badge, Color::Rgb(0x000000, 0.38f), 60).outline = engine::Image::Outline{accent, 5};
    Text(Node("caption", &badge, {0.5f, 0.5f}, {-58, 0}, {130, 60}), caption, 34, palette::kCream,
         Alignment::MiddleCenter, true);
    return Text(Node(name, &badge, {0.5f, 0.5f}, {62, 0}, {110, 100}), "0", 70, accent,
                Alignment::MiddleCenter, true);
}

engine::GameObject& CardRow(GameObject& canvas, const std::string& name, float y) {
    // The row is exactly one card high, and its centred alignment keeps a hand in the middle as it
    // grows.
    GameObject& row = Node(name, &canvas, {0.5f, 0.5f}, {0, y}, {1040, kCardSize.y});
    auto& layout = row.AddComponent<engine::Row>();
    layout.spacing = -40;  // cards overlap like a hand held fanned out
    layout.childAlignment = Alignment::MiddleCenter;
    return row;
}

// The canvas is filled from back to front, felt first and the rows of cards after the deck, so the
// order of these calls is also the order of the layers.
void Table(GlimboJackManager& manager) {
    GameObject& canvas = Fill("gameCanvas", nullptr);
    manager.gameCanvas = engine::RefTo(&canvas);
    Felt(canvas);
    manager.bounce2D = engine::RefTo(&RobotDealer(canvas));
    Deck(canvas);
    // The dealer's accent is the eye colour of a default RobotLook, so changing that default
    // recolours this badge too.
    manager.dealerScoreUItext = engine::RefTo(
        &TotalBadge(canvas, "dealerScoreUItext", Say("dealer"), {0, 355}, RobotLook{}.eyes));
    manager.cardRowDealer = engine::RefTo(&CardRow(canvas, "cardRowDealer", 140));
    manager.cardRow = engine::RefTo(&CardRow(canvas, "cardRow", -375));
    manager.playerScoreUItext = engine::RefTo(
        &TotalBadge(canvas, "playerScoreUItext", Say("you"), {0, -590}, palette::kGold));
    // This one template is all the manager gets for both rows, so dealer and player cards share
    // the same running count.
    manager.cardTemplate = CardTemplate();
}

// ---- panels ---------------------------------------------------------------------------

engine::Button& BetChoice(GlimboJackManager& manager, GameObject& panel, bool allIn) {
    const Color color = allIn ? Color::Rgb(0xf5a623) : palette::kSky;
    // The flag is bound into the operation, so both buttons call the same method and differ only
    // in the argument. With centres at -240 and 240 and a width of 420, they leave a gap of 60
    // between them.
    engine::Button& button = OpButton(GLIMBO_OP(manager, BTN_PlaceBet, allIn), &panel, {0.5f, 0.5f},
                                      {allIn ? -240.0f : 240.0f, -40}, {420, 230}, "", color);
    // OpButton is given an empty caption but is still expected to create the child named
    // "caption". That name is relied on here and again in PlayPanel, so it can't be changed in one
    // place alone.
    engine::GameObject& object = button.gameObject();
    // The caption keeps to the upper half, so a long one shrinks instead of reaching the amount.
    GameObject& caption = *object.Find("caption");
    // Anchored to a single point, the caption has sizeDelta as its real size. It then covers y 0
    // to 90, while the stake below covers -90 to -10.
    caption.rect().SetAnchor({0.5f, 0.5f});
    caption.rect().anchoredPosition = {0, 45};
    caption.rect().sizeDelta = {380, 90};
    engine::Label& label = *caption.GetComponent<engine::Label>();
    label.text = Say(allIn ? "all in" : "half");
    label.fontSize = 64;  // what fits the upper half; a longer caption shrinks from there
    // Half of 64 lets a long translation shrink down to 32 and no further.
    label.minFontSize = label.fontSize / 2;
    engine::Label& amount = Text(Node("stake", &object, {0.5f, 0.5f}, {0, -50}, {380, 80}), "", 60,
                                 palette::kInk, Alignment::MiddleCenter, true);
    // The flag is captured by value because the parameter is gone when the label next asks. The
    // amount is worked out here separately from the bet itself, so it has to follow the same rule
    // as BTN_PlaceBet.
    Live(amount, [allIn] { return Abbreviated(allIn ? Balance() : Balance() / 2); });
    // Below, beside the amount: the caption may take the whole width above.
    KeyHint(object, allIn ? "1" : "2", allIn ? "1" : "2", {1, 0});
    return button;
}

void BetPanel(GlimboJackManager& manager) {
    GameObject& panel = Node("betButtons", nullptr, {0.5f, 0}, {0, 0}, {1080, 720});
    panel.rect().pivot = {0.5f, 0};
    // Pivot and anchor are both at the bottom centre, so an anchored y of 0 would stand the panel
    // on the lower screen edge. One whole canvas height below that, it starts out of sight
    // although it is active.
    panel.rect().anchoredPosition = {0, -engine::RectTransform::kCanvasSize.y};
    engine::Image& sheet = Rounded(panel, palette::kPanel, 70);
    // The sheet takes the taps that miss its buttons, so they don't fall through to the table.
    sheet.raycastTarget = true;
    sheet.outline = engine::Image::Outline{palette::kGold, 6};
    Text(Node("betTitle", &panel, {0.5f, 1}, {0, -90}, {900, 100}), Say("place bet"), 72,
         palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("betHint", &panel, {0.5f, 1}, {0, -170}, {900, 60}),
         Say("stake") + ": " + Say("all in") + " / " + Say("half"), 36, palette::kCream);
    BetChoice(manager, panel, true);
    BetChoice(manager, panel, false);
    manager.betButtons = engine::RefTo(&panel);
}

void PlayPanel(GlimboJackManager& manager) {
    GameObject& panel = Node("playButtons", nullptr, {0.5f, 0}, {0, 0}, {1000, 260});
    panel.rect().pivot = {0.5f, 0};
    panel.rect().anchoredPosition = {0, -engine::RectTransform::kCanvasSize.y};
    // Anchored to the top right corner, the text ends flush with the panel's right edge and begins
    // 10 below its top.
    engine::Label& stake = Text(Node("stakeText", &panel, {1, 1}, {-150, -40}, {300, 60}), "", 40,
                                palette::kCream, Alignment::MiddleCenter, true);
    // The lambda keeps a reference to the manager and not a copy of the bet, so the text follows
    // later bets; the manager must live as long as this label.
    Live(stake, [&manager] { return Say("stake") + ": " + Abbreviated(manager.bet); });
    struct Choice {
        Operation operation;
        const char* key;
        const char* hint;
        float x;
        Color color;
    };
    for (const Choice& choice :
         {Choice{GLIMBO_OP(manager, BTN_Hit), "hit", "H", -240, palette::kLime},
          Choice{GLIMBO_OP(manager, BTN_Stand), "stand", "S", 240, palette::kBerry}}) {
        // Buttons 440 wide at -240 and 240 leave 40 between them. Taking 72 off each side then
        // leaves 296 for a caption that stretches with its button.
        engine::Button& button = OpButton(choice.operation, &panel, {0.5f, 0}, {choice.x, 85},
                                          {440, 160}, Say(choice.key), choice.color);
        // The caption leaves the corners to the key hint, so a long one shrinks before it.
        button.gameObject().Find("caption")->rect().sizeDelta.x = -2 * 72;
        KeyBadge(button.gameObject(), choice.hint);
    }
    // Unlike the bet panel, this one is also inactive at the start, so moving it into view is not
    // enough: it has to be activated as well.
    panel.SetActive(false);
    manager.playButtons = engine::RefTo(&panel);
}

void EndScreen(GlimboJackManager& manager) {
    // The kit:: prefix is needed because this function hides the type of the same name. The amount
    // is a lambda since neither the result nor the bet is known while the scene is built: a draw
    // gives 0, and every other state, a loss included, gives the bet.
    kit::EndScreen end = MiniGameEndScreen("winLooseText", "winAmountText", [&manager] {
        return manager.winState == "draw" ? engine::BigInteger(0) : manager.bet;
    });
    manager.endScreen = engine::RefTo(&end.screen);
    manager.winLooseText = engine::RefTo(&end.title);
    manager.winAmountText = engine::RefTo(&end.amount);
}

// ---- around the game ------------------------------------------------------------------

void RulesSheet() {
    GameObject& sheet = Fill("rules", nullptr);
    // The explicit order lifts the sheet above the table and the panels, even those created after
    // it.
    sheet.AddComponent<engine::SortingGroup>().sortingOrder = 50;
    // The dimming layer fills the screen and takes taps, so the game can't be played behind the
    // open sheet.
    Shape(sheet, ImageShape::Rectangle, Color::Rgb(0x000000, 0.6f)).raycastTarget = true;
    GameObject& page = Node("rulesPage", &sheet, {0.5f, 0.5f}, {0, 80}, {900, 900});
    Rounded(page, palette::kPanel, 60).outline = engine::Image::Outline{palette::kGold, 6};
    Text(Node("rulesTitle", &page, {0.5f, 1}, {0, -80}, {780, 90}), Say("rules"), 64,
         palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("rulesText", &page, {0.5f, 0.5f}, {0, 40}, {800, 560}), Say("rules sheet"), 40,
         palette::kCream, Alignment::MiddleLeft);
    GameObject& close = Node("close", &page, {0.5f, 0}, {0, 100}, {300, 110});
    // The closer is its own betButtons target, and its set position is the place it already has,
    // so the button has nowhere to travel. What it acts on is the sheet, with enable false.
    auto& closer = close.AddComponent<BetButtons>();
    closer.betButtons = engine::RefTo(&close);
    closer.set = close.rect().anchoredPosition;
    closer.objects = {engine::RefTo(&sheet)};
    closer.enable = false;
    ClosesOnEscape(OpButton(GLIMBO_OP(closer, ClickedBtn).Tagged("close"), close, Say("close"),
                            palette::kLime));
    // The sheet is hidden once its contents are complete. The opener below needs only a reference,
    // so it can be wired to an inactive object.
    sheet.SetActive(false);

    GameObject& open = Node("rules", nullptr, {0.5f, 0.5f}, {-110, 1100}, {100, 100});
    auto& opener = open.AddComponent<BetButtons>();
    opener.betButtons = engine::RefTo(&open);
    // This position is 240 below the one the button is created at, whereas the closer's two
    // positions are equal.
    opener.set = {-110, 860};
    opener.delay = 0.8f;
    opener.objects = {engine::RefTo(&sheet)};
    opener.enable = true;
    OpButton(GLIMBO_OP(opener, ClickedBtn).Tagged("rules"), open, "?", palette::kSky);
}

}  // namespace

void BuildGlimboJack() {
    MiniGameAudio(MusicTracks::Normal());
    GameObject& game = engine::GameObject::Create("GlimboJackManager");
    auto& manager = game.AddComponent<GlimboJackManager>();
    game.AddComponent<timeSetter>();
    Table(manager);
    MiniGameTopBar();
    BetPanel(manager);
    PlayPanel(manager);
    RulesSheet();
    EndScreen(manager);
    MiniGameSurroundings(Color::Rgb(0x06261a));
}

}  // namespace game::scenes
