/*
 * Supplies the first-run record, the table that ties member names to struct fields, and the rule
 * for a list's default array length, which the readers and the writer share.
 */
#include "game/save/Season3Save.h"

#include <algorithm>
#include <limits>

namespace game {

Season3Save NewSeason3Save(std::string_view library) {
    Season3Save save;
    save.library = library;
    return save;
}

std::span<const Season3Field> Season3Fields() {
    using S = Season3Save;
    // The order is the file's order: the writer emits members by walking this table and
    // Season3Reader expects them the same way, so moving an entry changes the bytes.
    static constexpr Season3Field kFields[] = {
        {"nads", &S::nads},
        {"glimbos", &S::glimbos},
        {"x423ewedw", &S::x423ewedw},
        {"xp", &S::xp},
        {"xpNeed", &S::xpNeed},
        {"level", &S::level},
        {"multiplier", &S::multiplier},
        {"xp_multiplier", &S::xp_multiplier},
        {"shopItemDatas", &S::shopItemDatas},
        {"set_language", &S::set_language},
        {"music", &S::music},
        {"fxs", &S::fxs},
        {"graphics", &S::graphics},
        {"displayedWelcome", &S::displayedWelcome},
        {"boughtSeasonHat", &S::boughtSeasonHat},
        {"equippedSEShat", &S::equippedSEShat},
        {"lastNewsID", &S::lastNewsID},
        {"currentCostume", &S::currentCostume},
        {"costumeEquipped", &S::costumeEquipped},
        {"claimedHolidayGift", &S::claimedHolidayGift},
    };
    return kFields;
}

std::int32_t GrownListCapacity(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // Doubling from 4, 5 items give 8 and 9 give 16. The 64-bit type lets the doubling pass the
    // int32 limit before the clamp below.
    std::int64_t capacity = 4;
    while (capacity < static_cast<std::int64_t>(count)) {
        capacity *= 2;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
