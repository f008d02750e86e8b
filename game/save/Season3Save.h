#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "game/save/RecordField.h"
#include "game/save/SaveLibrary.h"
#include "game/save/ShoppingItemSaveData.h"

namespace game {

// The item records of a save; a slot may be null in a file written elsewhere.
using ShopItemList = std::vector<std::optional<ShoppingItemSaveData>>;

// The season-3 save record ("SavingSES+SaveData"). Member initialisers are the values of
// a first run.
struct Season3Save {
    std::string library{kDefaultSaveLibrary};

    bool nads = false;
    engine::BigInteger glimbos = 0;
    engine::BigInteger x423ewedw = 0;
    engine::BigInteger xp = 0;
    engine::BigInteger xpNeed = 100;
    engine::BigInteger level = 1;
    engine::BigInteger multiplier = 1;
    engine::BigInteger xp_multiplier = 1;
    std::optional<ShopItemList> shopItemDatas = ShopItemList{};
    std::optional<std::string> set_language = "EN";
    bool music = true;
    bool fxs = true;
    bool graphics = true;
    bool displayedWelcome = false;
    bool boughtSeasonHat = false;
    bool equippedSEShat = false;
    std::int32_t lastNewsID = 0;
    std::optional<std::string> currentCostume = "";
    bool costumeEquipped = false;
    bool claimedHolidayGift = false;

    // How a loaded file laid out its list and strings, so that writing it again gives the
    // same bytes. nullopt means what a list grown by adding its items one by one holds.
    std::optional<std::int32_t> capacity;  // length of the list's stored array
    std::optional<std::int32_t> version;   // the list's change counter
    bool internStrings = false;            // equal strings stored once

    bool operator==(const Season3Save&) const = default;
};

// A first-run record under the given library name, with no item records yet: the saver
// adds one per shop item.
Season3Save NewSeason3Save(std::string_view library = kDefaultSaveLibrary);

using Season3Field = RecordField<Season3Save, bool, std::int32_t, engine::BigInteger,
                                 std::optional<std::string>, std::optional<ShopItemList>>;

// The record's members in file order.
std::span<const Season3Field> Season3Fields();

// The array length a list of `count` items has when grown by adding them one by one.
std::int32_t GrownListCapacity(std::size_t count);

}  // namespace game
