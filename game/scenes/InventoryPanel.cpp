/*
 * Fills the costume inventory panel and wires the component that runs it. The costumes are read
 * from a JSON file into a CustomeInventory, which also receives the column for the rows and three
 * templates: a costume entry, a row and the "not unlocked" caption. Nothing is listed here; the
 * templates are functions that build a fresh object under the parent they are given when called. A
 * tap on an entry goes to its Costume component, which holds references to the markers for worn,
 * wearable and locked.
 */
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Column.h"
#include "engine/ui/Row.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeItems.h"
#include "game/costumes/CustomeInventory.h"
#include "game/costumes/CustomeUI.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses3Menus.h"
#include "game/scenes/art/CostumePictures.h"
#include "game/scenes/art/GlimboPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr Vec2 kEntrySize{217, 265};
constexpr float kPreviewDiameter = 150;
constexpr float kRowWidth = 960;
constexpr float kRowSpacing = 25;

// Sizes are given as fractions of the preview's diameter of 150: {0.6, 0.4} makes a hat holder of
// 90 by 60 and {0.62, 0.2} a glasses holder of 93 by 30. Changing the diameter therefore scales
// the holders along with the Glimbo.
GameObject& PreviewHolder(const char* name, GameObject& entry, Vec2 size) {
    return Node(name, &entry, {0.5f, 0.5f}, {0, 0}, size * kPreviewDiameter);
}

// A green frame and a tick while the costume is worn.
GameObject& WornMarker(GameObject& entry) {
    GameObject& marker = Fill("equippedUI", &entry);
    // The fill has zero alpha, so only the outline shows and the entry stays visible through the
    // marker. Unlike tapToWear, this marker is returned without being hidden.
    Rounded(marker, Color::Rgb(0x000000, 0), 30).outline =
        engine::Image::Outline{palette::kLime, 8};
    GameObject& badge = Node("tick", &marker, {1, 1}, {-30, -30}, {50, 50});
    Shape(badge, ImageShape::Circle, palette::kLime);
    Text(badge, "\u2713", 34, Color::White(), engine::Alignment::MiddleCenter, true);
    return marker;
}

// An invitation on an owned costume not worn, over the little Glimbo's feet.
GameObject& TapToWear(GameObject& entry) {
    GameObject& hint = Node("tapToWear", &entry, {0.5f, 0}, {0, 92}, {205, 38});
    Rounded(hint, Color::Rgb(0x2d1b4e, 0.75f), 20);
    Text(hint, Say("tap to wear"), 22, palette::kGold, engine::Alignment::MiddleCenter, true)
        .raycastTarget = false;
    hint.SetActive(false);
    return hint;
}

// A dimmed card with a padlock while the costume is locked.
GameObject& LockedMarker(GameObject& entry) {
    GameObject& veil = Fill("lockedUI", &entry);
    Rounded(veil, Color::Rgb(0x1a1030, 0.6f), 30);
    // A circle with a transparent fill and a thick outline reads as a ring. The padlock's body is
    // made after it and covers its lower part, leaving an arch above.
    Shape(Node("shackle", &veil, {0.5f, 0.5f}, {0, 45}, {60, 60}), ImageShape::Circle,
          Color::Rgb(0x000000, 0))
        .outline = engine::Image::Outline{palette::kCream, 10};
    Rounded(Node("padlock", &veil, {0.5f, 0.5f}, {0, 5}, {84, 64}), palette::kGold, 12);
    return veil;
}

engine::Template CostumeEntryTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& entry = Node("Costume", parent, {0.5f, 0.5f}, {0, 0}, kEntrySize);
        Rounded(entry, Color::Rgb(0xfff6e0, 0.14f), 30).raycastTarget = true;
        auto& costume = entry.AddComponent<Costume>();
        GlimboPicture("preview", &entry, {0, 20}, kPreviewDiameter);
        costume.hat = engine::RefTo(&PreviewHolder("hat", entry, {0.6f, 0.4f}));
        costume.glasses = engine::RefTo(&PreviewHolder("glasses", entry, {0.62f, 0.2f}));
        costume.customeName =
            engine::RefTo(&Text(Node("customeName", &entry, {0.5f, 0}, {0, 38}, {200, 62}), "", 30,
                                palette::kCream, engine::Alignment::MiddleCenter, true));
        costume.equippedUI = engine::RefTo(&WornMarker(entry));
        costume.tapToWear = engine::RefTo(&TapToWear(entry));
        costume.lockedUI = engine::RefTo(&LockedMarker(entry));
        // The listener holds a reference to the Costume component, not to the GameObject that is
        // also called `entry` outside it. It is tested before use, so a click does nothing once
        // the reference is empty.
        entry.AddComponent<engine::Button>().onClick.AddListener([entry = engine::RefTo(&costume)] {
            if (entry) {
                entry->ToggleEquipItem();
            }
        });
        return entry;
    };
}

engine::Template RowTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& row = Node("row", parent, {0.5f, 0.5f}, {0, 0}, {kRowWidth, kEntrySize.y});
        auto& layout = row.AddComponent<engine::Row>();
        layout.spacing = kRowSpacing;
        layout.childAlignment = engine::Alignment::MiddleLeft;
        // Full rows are centred; a short row's fillers keep its entries in the same columns.
        layout.padding.left = (kRowWidth - 3 * kEntrySize.x - 2 * kRowSpacing) / 2;
        return row;
    };
}

engine::Template CaptionTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& caption = Node("notUnlocked", parent, {0.5f, 0.5f}, {0, 0}, {kRowWidth, 70});
        Text(caption, Say("notunlocked"), 40, palette::kGold, engine::Alignment::MiddleCenter,
             true);
        return caption;
    };
}

void LoadCostumes(CustomeInventory& inventory) {
    // Both lists are assigned only after the whole file has loaded, so a failure there leaves the
    // inventory's lists as they were. The error is logged and building goes on, giving a panel
    // without costumes instead of a scene that fails to open.
    try {
        CostumeItems costumes = LoadCostumeItems(
            engine::Paths::AssetsDir() / "costumes" / "costumes.json", CostumePicture);
        inventory.costumeItems = std::move(costumes.items);
        inventory.listedCostumes = std::move(costumes.listed);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("No costumes: ") + error.what());
    }
}

}  // namespace

// The inventory lives beside its panel: the panel starts hidden, and the inventory's start
// puts the saved costume back on at once.
void FillInventoryPanel(GameObject& panel) {
    panel.AddComponent<CustomeUI>();
    auto& inventory = GameObject::Create("CustomeInventory").AddComponent<CustomeInventory>();
    // The costumes, the column and the templates are set while the scene is being built, so that
    // they are in place when the inventory starts and looks for the saved costume.
    LoadCostumes(inventory);
    GameObject& rows = Node("itemRowsTransform", &panel, {0.5f, 0.5f}, {0, -90}, {kRowWidth, 1240});
    rows.AddComponent<engine::Column>().spacing = 12;
    inventory.itemRowsTransform = engine::RefTo(&rows);
    inventory.costumeTemplate = CostumeEntryTemplate();
    inventory.rowTemplate = RowTemplate();
    inventory.notUnlockedTemplate = CaptionTemplate();
}

}  // namespace game::scenes
