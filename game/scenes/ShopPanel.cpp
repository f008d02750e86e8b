/*
 * Fills the shop panel with the player's balance and two titled sections of empty rows, then hands
 * those rows, a card template and lists of catalog items to ShopSES3. No card is made here: the
 * template builds one, with its texts still blank, when it is called with a row. A ShopItem on the
 * card holds references to the parts, and the buy button calls back into it.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Row.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/VariableReader.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/LANGTextUIs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses3Menus.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/shop/ShopCatalog.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopSES3.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::GameObject;

// One shop card: icon, title, what it does, level, price and its buy button.
GameObject& ShopCard(GameObject* row) {
    // Three cards of 290 with two gaps of 24 take 918, which fits a row 940 wide.
    GameObject& card = Node("shopItem", row, {0.5f, 0.5f}, {0, 0}, {290, 350});
    Rounded(card, engine::Color::Rgb(0xffffff, 0.1f), 36);
    card.AddComponent<Bounce2d>();
    auto& entry = card.AddComponent<ShopItem>();
    entry.iconTransform =
        engine::RefTo(&Node("iconTransform", &card, {0.5f, 1}, {0, -56}, {86, 86}));
    entry.shopItemTitle =
        engine::RefTo(&Text(Node("shopItemTitle", &card, {0.5f, 1}, {0, -131}, {270, 60}), "", 32,
                            engine::Color::White(), engine::Alignment::MiddleCenter, true));
    entry.shopItemDesc = engine::RefTo(&Text(
        Node("shopItemDesc", &card, {0.5f, 1}, {0, -187}, {270, 52}), "", 22, palette::kCream));
    entry.shopitemLevel = engine::RefTo(&Text(
        Node("shopitemLevel", &card, {0.5f, 1}, {0, -231}, {270, 32}), "", 26, palette::kGold));
    // The handler refers to the ShopItem on this same card, so button and entry go away together.
    // The caption starts blank because it serves as the price label.
    engine::Button& buy = CaptionButton("BuyItem", &card, {0.5f, 0}, {0, 56}, {240, 84}, "",
                                        palette::kLime, [&entry] { entry.BuyItem(); });
    entry.shopitemPrice =
        engine::RefTo(buy.gameObject().Find("caption")->GetComponent<engine::Label>());
    entry.buyButton = engine::RefTo(&buy.gameObject());
    // Covers the whole card but starts fully transparent; raising its alpha makes the flash
    // visible.
    engine::Image& flash = Rounded(Fill("purchaseFlash", &card), palette::kGold.WithAlpha(0), 36);
    entry.purchaseFlash = engine::RefTo(&flash);
    return card;
}

// Returns the rows from top to bottom. With top at -620, the two gameplay rows are centred at -850
// and -1220, and a height of 350 leaves 20 between them.
std::vector<engine::Ref<GameObject>> Section(GameObject& panel, const std::string& key, float top,
                                             int rows, LANGTextUIs& labels) {
    GameObject& header = Node(key + "Header", &panel, {0.5f, 1}, {0, top}, {800, 70});
    labels.textUIs.push_back({key, engine::RefTo(&Text(header, key, 50, palette::kCream,
                                                       engine::Alignment::MiddleCenter, true))});
    std::vector<engine::Ref<GameObject>> made;
    for (int i = 0; i < rows; ++i) {
        GameObject& row = Node(key + "Row" + std::to_string(i), &panel, {0.5f, 1},
                               {0, top - 230 - 370.0f * float(i)}, {940, 350});
        auto& layout = row.AddComponent<engine::Row>();
        layout.spacing = 24;
        made.push_back(engine::RefTo(&row));
    }
    return made;
}

// The balance stays in sight while the shop covers the counter, left of the title and
// below where messages slide in.
void ShopBalance(GameObject& panel) {
    // MenuPanel made the title 700 wide, which would run under the balance pill. The child is
    // found by its name "title", so this panel must come from MenuPanel.
    panel.Find("title")->rect().sizeDelta.x = 420;
    GameObject& pill = Node("shopBalance", &panel, {0, 1}, {170, -90}, {260, 90});
    Rounded(pill, palette::kInk.WithAlpha(0.8f), 45).outline =
        engine::Image::Outline{palette::kGold, 4};
    GlimboPicture("balanceGlimbo", &pill, {-88, 0}, 64);
    engine::Label& amount = Text(Node("shopBalanceText", &pill, {0.5f, 0.5f}, {30, 0}, {170, 70}),
                                 "", 44, palette::kGold, engine::Alignment::MiddleCenter, true);
    // Reads the balance anew whenever it is asked and shows 0 when there is no reader.
    Live(amount, [] {
        VariableReader* store = VariableReader::Instance();
        return AbbrevationUtility::AbbreviateNumber(store ? store->glimboReader : 0);
    });
}

}  // namespace

void FillShopPanel(GameObject& panel, LANGTextUIs& labels) {
    ShopBalance(panel);
    auto& shop = panel.AddComponent<ShopSES3>();
    // Stored as a function so that the shop can make as many cards as it has items.
    shop.shopItem = [](GameObject* row) -> GameObject& { return ShopCard(row); };
    shop.powerupRows = Section(panel, "power-ups", -170, 1, labels);
    shop.gameplayRows = Section(panel, "gameplay", -620, 2, labels);
    // The names are catalog keys and must match entries there. They are pushed in the order
    // listed.
    for (const char* name : {"AutoTapper", "X2Glimbos", "X2XP"}) {
        shop.powerupRowItems.push_back(ShopCatalog::Find(name));
    }
    // Six items for two rows, at three cards a row.
    for (const char* name : {"GlimboJack", "GlimboRoulette", "GlimboWheel", "GlimboWhack",
                             "GlimboKatana", "GlimboBoom"}) {
        shop.gameplayRowItems.push_back(ShopCatalog::Find(name));
    }
}

}  // namespace game::scenes
