/*
 * Creates the shop component and lays out eight goods as rows in the side panel's store page. A
 * good's name ties everything together: it is part of the object names and the text key, and it is
 * the key under which the component finds the row's level, price, button and shade. The side panel
 * must already be in the manager.
 */
#include "game/scenes/Ses2Shop.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/scenes/SceneKit.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/shopmanager.h"
#include "game/season2/whenTheStoreIsClicked.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Color;
using engine::GameObject;

// Renaming a good also changes its text key, such as "s2 shop auto", and its key in the shop's
// maps, so those have to change with it.
struct Good {
    std::string name;
    std::string glyph;
    Color color;
    Operation buy;
};

constexpr float kFirstShopRow = -300;
constexpr float kRowStep = 150;

GameObject& Picture(GameObject& row, const Good& good) {
    GameObject& picture = Node("picture:" + good.name, &row, {0, 0.5f}, {70, 0}, {104, 104});
    Shape(picture, engine::ImageShape::Circle, good.color).outline =
        engine::Image::Outline{Color::White().WithAlpha(0.7f), 4};
    Text(Fill("glyph", &picture), good.glyph, 54, Color::White(), Alignment::MiddleCenter, true);
    return picture;
}

// Picture, what it does, its level and next price, and the button; greyed while unaffordable.
void Row(GameObject& store, shopmanager& shop, const Good& good, float y) {
    GameObject& row = Node("row:" + good.name, &store, {0.5f, 1}, {0, y}, {670, 136});
    Rounded(row, Color::White().WithAlpha(0.08f), 30);
    Picture(row, good);
    Text(Node("about:" + good.name, &row, {0, 1}, {395, -34}, {510, 48}),
         Say("s2 shop " + good.name), 28, palette::kCream, Alignment::MiddleLeft);
    // The disco party has no level, so shop.level gets no entry for it and code reading that map
    // must allow for the gap.
    const bool levelled = good.name != "disco";
    if (levelled) {
        shop.level[good.name] =
            engine::RefTo(&Text(Node("level:" + good.name, &row, {0, 0}, {205, 38}, {130, 48}), "",
                                24, palette::kGold, Alignment::MiddleLeft, true));
    }
    // The price ends at 495 either way, 5 short of the buy button. With a level shown it starts at
    // 275 and is 220 wide; for disco it starts at 140 and is 355 wide.
    const float costLeft = levelled ? 275 : 140;
    const float costWidth = 495 - costLeft;
    shop.cost[good.name] = engine::RefTo(&Text(
        Node("cost:" + good.name, &row, {0, 0}, {costLeft + costWidth / 2, 38}, {costWidth, 48}),
        "", 28, Color::White(), Alignment::MiddleLeft, true));
    shop.buyButtons[good.name] = engine::RefTo(
        &OpButton(good.buy, &row, {1, 0}, {-90, 42}, {160, 66}, Say("s2 buy"), palette::kLime));
    // Created last to lie over the whole row, and fully transparent until the shop changes it.
    engine::Image& shade =
        Rounded(Fill("shade:" + good.name, &row), Color::Black().WithAlpha(0), 30);
    // The shade covers the buy button, so it must let taps through.
    shade.raycastTarget = false;
    shop.shade[good.name] = engine::RefTo<engine::Graphic>(&shade);
}

}  // namespace

shopmanager& Ses2Shop(gamemangerscript& manager) {
    auto& shop = GameObject::Create("shopmanager").AddComponent<shopmanager>();
    GameObject& store = *manager.sidePanel->hg[1];
    const Good goods[] = {
        {"auto", "\u2699", Color::Rgb(0x26a69a), GLIMBO_OP(shop, buyAuto)},
        {"double", "x2", palette::kBerry, GLIMBO_OP(shop, buyDouble)},
        {"katana", "\u2694", Color::Rgb(0x5c6bc0), GLIMBO_OP(shop, buyKatana)},
        {"boom", "\u2739", Color::Rgb(0xff7043), GLIMBO_OP(shop, buyBoom)},
        {"power", "\u26a1", Color::Rgb(0xf9a825), GLIMBO_OP(shop, buyPower)},
        {"bank", "$", Color::Rgb(0x43a047), GLIMBO_OP(shop, buyBank)},
        {"plane", "\u2708", palette::kSky, GLIMBO_OP(shop, buyPlane)},
        {"disco", "\u266b", Color::Rgb(0xab47bc), GLIMBO_OP(shop, BuyDisco)},
    };
    // Rows run from -300 to -1350 in the order of the list. Each is 136 high, leaving 14 between
    // them.
    float y = kFirstShopRow;
    for (const Good& good : goods) {
        Row(store, shop, good, y);
        y -= kRowStep;
    }
    return shop;
}

}  // namespace game::scenes
