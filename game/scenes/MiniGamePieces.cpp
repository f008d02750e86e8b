/*
 * Supplies the parts that mini-game scenes share: sound, top bar, dimmed cards, end screen,
 * notifications, the way home and the opening circle. Layers are kept apart by sorting order, with
 * the end screen at 60, the opening circle at 150 and the cover for going home at 200. Numbers
 * shown to the player are given to labels as functions, so the balance is read from the variable
 * store when the label asks and not fixed when the scene is built.
 */
#include "game/scenes/MiniGamePieces.h"

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/arcade/SceneLoader.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/shared/LeaveBTN.h"
#include "game/minigames/shared/endingCircle.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/art/GlimboPicture.h"

namespace game::kit {
namespace {

using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;

// The loader sits on an object of its own, so it stays active while the cover is hidden. Unlike
// the loading screens, it doesn't set loadOnStart here, because going home has to wait until the
// player leaves.
void WayHome() {
    GameObject& holder = GameObject::Create("SceneLoader");
    auto& loader = holder.AddComponent<SceneLoader>();
    loader.sceneToLoad = scenes::kHomeLoader;
    GameObject& cover = Fill("loadHome", nullptr);
    cover.AddComponent<engine::SortingGroup>().sortingOrder = 200;
    // Catches taps while the cover is up, so the game beneath can't be pressed during the change
    // of scene.
    Shape(cover, ImageShape::Rectangle, palette::kInk).raycastTarget = true;
    GlimboPicture("loadHomeGlimbo", &cover, {0, 120}, 300);
    Text(Node("loadHomeText", &cover, {0.5f, 0.5f}, {0, -120}, {900, 100}), Say("loading"), 64,
         palette::kCream, Alignment::MiddleCenter, true);
    cover.SetActive(false);
    loader.loadHome = engine::RefTo(&cover);
}

void OpeningCircle(Color color) {
    GameObject& circle = Node("endingCircle", nullptr, {0.5f, 0.5f}, {0, 0}, {2300, 2300});
    circle.AddComponent<engine::SortingGroup>().sortingOrder = 150;
    Shape(circle, ImageShape::Circle, color);
    circle.AddComponent<endingCircle>().speed = 2.2f;
}

}  // namespace

void MiniGameAudio(std::shared_ptr<const engine::AudioClip> music) {
    SceneAudio(std::move(music));
}

void MiniGameTopBar() {
    GameObject& bar = Fill("topBar", nullptr);
    GameObject& leave = Node("leave", &bar, {0.5f, 0.5f}, {-380, 860}, {240, 100});
    auto& leaveBtn = leave.AddComponent<LeaveBTN>();
    leaveBtn.leaveBTN = engine::RefTo(&leave);
    OpButton(GLIMBO_OP(leaveBtn, Leave), leave, Say("leave"), palette::kBerry);

    GameObject& purse = Node("balance", &bar, {0.5f, 0.5f}, {330, 860}, {330, 100});
    Rounded(purse, Color::Rgb(0x000000, 0.4f), 50).outline =
        engine::Image::Outline{palette::kGold, 4};
    GlimboPicture("balanceGlimbo", &purse, {-118, 0}, 76);
    engine::Label& glimbos = Text(Node("glimbosText", &purse, {0.5f, 0.5f}, {38, 0}, {220, 80}), "",
                                  56, palette::kGold, Alignment::MiddleCenter, true);
    Live(glimbos, [] { return Abbreviated(Balance()); });
}

void MiniGameSurroundings(Color circle) {
    NotificationPanel(false);
    WayHome();
    OpeningCircle(circle);
}

// The layer is returned active. A caller that wants it hidden at first has to switch off the
// card's parent, as the end screen does; hiding the card alone would leave the dimming and its tap
// catcher in place.
GameObject& DimmedCard(const std::string& name, int order, engine::Vec2 cardSize) {
    GameObject& layer = Fill(name, nullptr);
    layer.AddComponent<engine::SortingGroup>().sortingOrder = order;
    Shape(layer, ImageShape::Rectangle, Color::Rgb(0x000000, 0.55f)).raycastTarget = true;
    GameObject& card = Node("card", &layer, {0.5f, 0.5f}, {0, -120}, cardSize);
    Rounded(card, palette::kPanel, 70).outline = engine::Image::Outline{palette::kGold, 8};
    return card;
}

EndScreen MiniGameEndScreen(const std::string& titleName, const std::string& amountName,
                            std::function<engine::BigInteger()> won) {
    GameObject& card = DimmedCard("endScreen", 60, {860, 560});
    engine::Label& title = Text(Node(titleName, &card, {0.5f, 1}, {0, -120}, {780, 150}), "", 110,
                                palette::kGold, Alignment::MiddleCenter, true);
    GlimboPicture("winGlimbo", &card, {-200, -40}, 150);
    engine::Label& amount = Text(Node(amountName, &card, {0.5f, 0.5f}, {110, -40}, {420, 130}), "",
                                 100, Color::White(), Alignment::MiddleLeft, true);
    // `won` is moved into the label's function and called later, so it must not be empty, and
    // whatever it captures by reference must live as long as the caption.
    Live(Text(Node("winCaption", &card, {0.5f, 0}, {0, 70}, {700, 60}), "", 40, palette::kCream),
         [won = std::move(won)] { return AppLanguage::GetCountedString("glimbos", won()); });
    GameObject& screen = *card.parent();
    // Hidden only after its contents are built. The title and amount are still blank, and the
    // caller fills them through the returned references.
    screen.SetActive(false);
    return {screen, title, amount};
}

engine::BigInteger Balance() {
    VariableReader* store = VariableReader::Instance();
    // The store may not exist yet, and the balance then reads as 0, so labels can ask at any time.
    return store ? store->glimboReader : 0;
}

std::string Abbreviated(const engine::BigInteger& amount) {
    return AbbrevationUtility::AbbreviateNumber(amount);
}

}  // namespace game::kit
