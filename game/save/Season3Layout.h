#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view kSeason3Class = "SavingSES+SaveData";
inline constexpr std::string_view kShoppingItemClass = "SavingSES+ShoppingItemSaveData";

// "List`1[[SavingSES+ShoppingItemSaveData, <library>]]", the item list's class.
std::string ListClassName(std::string_view library);

// The item's properties as recorded: under their compiler-made storage member names.
const std::vector<std::string>& ItemMemberNames();

// What a season-3 file holds that depends only on its library name: the class metadata
// the platform writes after an object's id, made once and then copied or compared.
struct Season3Layout {
    // Ids the platform gives the root and the two libraries, always the first three.
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kGameLibraryId = 2;
    static constexpr std::int32_t kNumericsLibraryId = 3;  // unless the game's has its name

    // The layout for `library`, kept while the same name is asked for.
    static const Season3Layout& For(std::string_view library);

    std::string library;
    bool numericsRecord = true;  // false when the game's library has the numerics' name
    std::vector<std::byte> root;
    std::vector<std::byte> bigInteger;
    std::vector<std::byte> list;
    std::vector<std::byte> itemArrayType;  // the item array's element type, after its length
    std::vector<std::byte> item;
};

}  // namespace game
