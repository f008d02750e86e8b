/*
 * Builds a root layer with a bar of three buttons and three panels that start hidden, and returns
 * the MenuManager placed on that layer. One word, such as "shop", is the language key of a title
 * and of its button and also the argument of OpenMenu and CloseMenu, so the three uses have to
 * stay equal. A panel is made first, then filled by its own function, and references to the three
 * go to the manager last.
 */
#include "game/scenes/Ses3Menus.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/core/MenuManager.h"
#include "game/lang/LANGTextUIs.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses3Services.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::GameObject;

// A panel hidden below the screen; the menu manager slides it up.
GameObject& MenuPanel(const std::string& name, GameObject& layer, const std::string& titleKey,
                      MenuManager& menus, LANGTextUIs& labels) {
    // One canvas height below the centre puts the panel out of view until it is moved.
    GameObject& panel =
        Node(name, &layer, {0.5f, 0.5f}, {0, -engine::RectTransform::kCanvasSize.y}, {1000, 1500});
    engine::Image& face = Rounded(panel, palette::kPanel, 64);
    face.raycastTarget = true;  // taps on the panel stay on it
    face.outline = engine::Image::Outline{palette::kGold, 8};
    GameObject& title = Node("title", &panel, {0.5f, 1}, {0, -90}, {700, 110});
    labels.textUIs.push_back(
        {titleKey, engine::RefTo(&Text(title, titleKey, 72, palette::kGold,
                                       engine::Alignment::MiddleCenter, true))});
    // The handler runs long after this call, when the key passed in is gone, so it captures its
    // own copy of the string. The manager is captured by reference and must outlive the button.
    std::string menu = titleKey;
    CaptionButton("CloseMenu:" + menu, &panel, {1, 1}, {-80, -80}, {100, 100}, "\u2715",
                  palette::kBerry, [&menus, menu] { menus.CloseMenu(menu); });
    // The panel is already inactive when the Fill functions add their pieces to it.
    panel.SetActive(false);
    return panel;
}

void MenuButton(GameObject& bar, const std::string& menu, float x, engine::Color color,
                MenuManager& menus, LANGTextUIs& labels) {
    engine::Button& button =
        CaptionButton("OpenMenu:" + menu, &bar, {0.5f, 0.5f}, {x, 0}, {340, 130}, menu, color,
                      [&menus, menu] { menus.OpenMenu(menu); });
    // Relies on CaptionButton giving the button a child named "caption" that carries the label.
    labels.textUIs.push_back(
        {menu, engine::RefTo(button.gameObject().Find("caption")->GetComponent<engine::Label>())});
}

}  // namespace

MenuManager& Ses3Menus(GameManager& manager, LANGTextUIs& labels) {
    GameObject& layer = Fill("menus", nullptr);
    // Above the level-up cheer at 5 and below the loading cover at 50.
    layer.AddComponent<engine::SortingGroup>().sortingOrder = 10;
    auto& menus = layer.AddComponent<MenuManager>();

    GameObject& bar = Node("menuBar", &layer, {0.5f, 0}, {0, 110}, {1080, 170});
    // Buttons are 340 wide and 350 apart, which leaves a gap of 10 between neighbours.
    MenuButton(bar, "shop", -350, palette::kBerry, menus, labels);
    MenuButton(bar, "settings", 0, palette::kSky, menus, labels);
    MenuButton(bar, "inventory", 350, engine::Color::Rgb(0x9c6ade), menus, labels);

    GameObject& shop = MenuPanel("shopMenu", layer, "shop", menus, labels);
    FillShopPanel(shop, labels);
    GameObject& settings = MenuPanel("settingsMenu", layer, "settings", menus, labels);
    FillSettingsPanel(settings, manager, labels);
    PromotionPanel(settings, labels);
    GameObject& inventory = MenuPanel("inventoryMenu", layer, "inventory", menus, labels);
    FillInventoryPanel(inventory);
    menus.shopMenu = engine::RefTo(&shop);
    menus.settingsMenu = engine::RefTo(&settings);
    menus.inventoryMenu = engine::RefTo(&inventory);
    return menus;
}

}  // namespace game::scenes
