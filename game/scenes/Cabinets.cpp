/*
 * Sets out the arcade area of the main scene and hands GameACs what it needs to fill it. For each
 * slot with a mini-game scene it builds a hidden cooling sign at once and registers a function
 * that builds the matching cabinet later, under the parent it is given. Sign and cabinet share the
 * slot's anchor, so one can take the other's place. The lower-cased item name ties the parts
 * together: it is the scene to load, the name in the registered entry and the language key of the
 * marquee.
 */
#include "game/scenes/Cabinets.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/arcade/CabinetSound.h"
#include "game/arcade/CoolingSign.h"
#include "game/arcade/GameACs.h"
#include "game/arcade/SceneLoader.h"
#include "game/audio/SoundLibrary.h"
#include "game/core/LowerCase.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/shop/ShopCatalog.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;

struct Slot {
    // Must name an item in the shop catalogue, because the result of the lookup is dereferenced
    // straight away.
    const char* item;
    engine::Vec2 anchor;  // where it stands in the cabinet area
};

// Three a side of the Glimbo, in the shop's order.
constexpr Slot kSlots[] = {
    {"GlimboJack", {0.1f, 0.58f}},   {"GlimboRoulette", {0.9f, 0.58f}},
    {"GlimboWheel", {0.1f, 0.44f}},  {"GlimboWhack", {0.9f, 0.44f}},
    {"GlimboKatana", {0.1f, 0.30f}}, {"GlimboBoom", {0.9f, 0.30f}},
};

// A small arcade machine; tapping its screen enters the mini-game.
GameObject& Cabinet(GameObject* area, const ShoppingItem& item, engine::Vec2 slot,
                    const std::string& scene) {
    GameObject& cabinet = GameObject::Create(item.itemName + "_ACcabinet", area);
    cabinet.rect().SetAnchor(slot);
    cabinet.rect().sizeDelta = {180, 250};
    engine::Image& body = Rounded(cabinet, item.icon.color, 28);
    body.gradient =
        engine::Image::Gradient{Color::Rgb(0x2d1b4e), engine::GradientDirection::Vertical};
    body.outline = engine::Image::Outline{Color::White().WithAlpha(0.8f), 6};
    cabinet.AddComponent<Bounce2d>();
    cabinet.AddComponent<CabinetSound>();
    auto& loader = cabinet.AddComponent<SceneLoader>();
    // The component's own target is the same for each cabinet; the mini-game's scene name is
    // passed to LoadGame when the screen is tapped.
    loader.sceneToLoad = kGameSceneLoader;

    Text(Node("marquee", &cabinet, {0.5f, 1}, {0, -37}, {170, 58}),
         AppLanguage::GetLanguageKeyString(LowerCase(item.itemName)), 26, palette::kGold,
         engine::Alignment::MiddleCenter, true);
    GameObject& screen = Node("LoadGame:" + scene, &cabinet, {0.5f, 0.5f}, {0, 0}, {140, 110});
    Rounded(screen, palette::kInk, 16).raycastTarget = true;
    Text(Fill("symbol", &screen), item.icon.symbol, 56, Color::White(),
         engine::Alignment::MiddleCenter, true);
    // Holds the loader by reference and the scene name by copy. The loader belongs to the cabinet
    // that this screen is a child of, whereas the caller's string need not outlive this call.
    screen.AddComponent<engine::Button>().onClick.AddListener(
        [&loader, scene] { loader.LoadGame(scene); });
    Rounded(Node("stick", &cabinet, {0.5f, 0}, {-30, 40}, {22, 50}), Color::Rgb(0xe53935), 11);
    Shape(Node("knob", &cabinet, {0.5f, 0}, {-30, 68}, {36, 36}), engine::ImageShape::Circle,
          Color::Rgb(0xe53935));
    Shape(Node("buttonA", &cabinet, {0.5f, 0}, {30, 45}, {30, 30}), engine::ImageShape::Circle,
          palette::kGold);
    return cabinet;
}

// What stands in a cabinet's place while it cools down.
void CoolingPlace(GameObject& area, ShoppingItem& item, engine::Vec2 slot) {
    GameObject& place = GameObject::Create(item.itemName + "_coolingSign", &area);
    place.rect().SetAnchor(slot);
    auto& cooling = place.AddComponent<CoolingSign>();
    // Points at the catalogue's own item rather than a copy, so the item has to stay at that
    // address for as long as the sign uses it.
    cooling.item = &item;
    // Room for a long name or "back in" to take two lines.
    GameObject& sign = Node("sign", &place, {0.5f, 0.5f}, {0, 0}, {180, 200});
    Rounded(sign, Color::Rgb(0x2d1b4e, 0.55f), 28).outline =
        engine::Image::Outline{Color::White().WithAlpha(0.35f), 4};
    Text(Node("marquee", &sign, {0.5f, 1}, {0, -38}, {164, 60}),
         AppLanguage::GetLanguageKeyString(LowerCase(item.itemName)), 24,
         palette::kGold.WithAlpha(0.8f), engine::Alignment::MiddleCenter, true);
    Text(Node("backIn", &sign, {0.5f, 0.5f}, {0, 0}, {164, 60}),
         AppLanguage::GetLanguageKeyString("back in"), 26, palette::kCream);
    cooling.timeText =
        engine::RefTo(&Text(Node("timeText", &sign, {0.5f, 0}, {0, 40}, {164, 56}), "", 44,
                            palette::kGold, engine::Alignment::MiddleCenter, true));
    // Only the child is switched off. The CoolingSign component sits on the parent, which stays
    // active.
    sign.SetActive(false);
    cooling.sign = engine::RefTo(&sign);
}

}  // namespace

void Cabinets(GameACs& cabinets) {
    GameObject& area = Fill("ACspanTab", nullptr);
    cabinets.ACspanTab = engine::RefTo(&area);
    for (const Slot& slot : kSlots) {
        ShoppingItem* item = ShopCatalog::Find(slot.item);
        // Added before the scene check, so ACitems also takes items without a mini-game while
        // gameACs does not. The two lists can differ in length and must not be matched by index.
        cabinets.ACitems.push_back(item);
        std::string scene = LowerCase(item->itemName);
        if (!engine::SceneManager::Exists(scene)) {
            continue;  // no mini-game to enter yet
        }
        CoolingPlace(area, *item, slot.anchor);
        // The builder can run after this loop has ended, so it captures the item pointer, the slot
        // and the scene name by value.
        cabinets.gameACs.push_back({scene,
                                    [item, slot, scene](GameObject* parent) -> GameObject& {
                                        return Cabinet(parent, *item, slot.anchor, scene);
                                    },
                                    SoundLibrary::Clip("jingle")});
    }
}

}  // namespace game::scenes
