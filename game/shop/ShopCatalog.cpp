/*
 * Builds one item for each kind from its JSON definition and keeps them for the run. Kinds fixes
 * the classes and their order, LoadDefinition fills an item in, Owned holds the objects and View
 * lists them as plain pointers in the same order. Items loads on first use and Find goes through
 * it, so neither needs a setup call.
 */
#include "game/shop/ShopCatalog.h"

#include <fstream>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/shop/ArcadeCabinet.h"
#include "game/shop/AutoTapper.h"
#include "game/shop/X2Glimbos.h"
#include "game/shop/X2XP.h"

namespace game {
namespace {

using Factory = std::function<std::unique_ptr<ShoppingItem>()>;

// Ties a class to its name without building anything; the stored lambda makes the item when Reload
// runs.
template <class Kind>
std::pair<const char*, Factory> KindOf(const char* name) {
    return {name, [] { return std::make_unique<Kind>(); }};
}

// Every kind, in the order the save file lists the items.
const std::vector<std::pair<const char*, Factory>>& Kinds() {
    static const std::vector<std::pair<const char*, Factory>> kinds = {
        KindOf<AutoTapper>("AutoTapper"),
        KindOf<X2Glimbos>("X2Glimbos"),
        KindOf<X2XP>("X2XP"),
        KindOf<GlimboJack>("GlimboJack"),
        KindOf<GlimboRoulette>("GlimboRoulette"),
        KindOf<GlimboWheel>("GlimboWheel"),
        KindOf<GlimboWhack>("GlimboWhack"),
        KindOf<GlimboKatana>("GlimboKatana"),
        KindOf<GlimboBoom>("GlimboBoom"),
    };
    return kinds;
}

std::unique_ptr<ShoppingItem> LoadDefinition(const char* name, const Factory& make) {
    auto item = make();
    item->definitionName = name;
    item->itemName = name;
    std::ifstream in(engine::Paths::AssetsDir() / "shop" / (std::string(name) + ".json"));
    // The false argument turns off parse exceptions: broken JSON gives a discarded value, which
    // fails the object check just as the null for an unopened file does.
    nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Error(std::string("Shop definition ") + name + " is missing or not valid");
        // The item is still returned under its definition name, so the list keeps its length and
        // order.
        return item;
    }
    // A missing key falls back to the definition name, a price of 0, no symbol or white.
    item->itemName = json.value("itemName", item->itemName);
    item->defaultPrice = json.value("defaultPrice", 0);
    item->itemPrice = item->defaultPrice;
    item->icon.symbol = json.value("iconSymbol", "");
    item->icon.color =
        engine::Color::Parse(json.value("iconColor", "")).value_or(engine::Color::White());
    return item;
}

std::vector<std::unique_ptr<ShoppingItem>>& Owned() {
    static std::vector<std::unique_ptr<ShoppingItem>> owned;
    return owned;
}

std::vector<ShoppingItem*>& View() {
    static std::vector<ShoppingItem*> view;
    return view;
}

}  // namespace

void ShopCatalog::Reload() {
    // This destroys the items, so pointers obtained earlier from Items or Find must not be used
    // after a Reload.
    Owned().clear();
    View().clear();
    for (const auto& [name, make] : Kinds()) {
        Owned().push_back(LoadDefinition(name, make));
        // The pointer stays valid while Owned grows, since growth moves the unique_ptrs and not
        // the items.
        View().push_back(Owned().back().get());
    }
}

const std::vector<ShoppingItem*>& ShopCatalog::Items() {
    if (View().empty()) {
        Reload();
    }
    return View();
}

ShoppingItem* ShopCatalog::Find(const std::string& definitionName) {
    for (ShoppingItem* item : Items()) {
        // Matches the fixed definition name, not the itemName a definition file can change; an
        // unknown name gives null.
        if (item->definitionName == definitionName) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace game
