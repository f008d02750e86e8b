/*
 * Builds new season-2 records and holds the one table that ties each member to its stored name.
 * The JSON and binary code loop over this table instead of naming members, so its order is the
 * order in the file, and a member without a row would be neither written nor read. Changing a name
 * or swapping two rows changes the format.
 */
#include "game/save/Season2Save.h"

namespace game {

Season2Save NewSeason2Save(std::string_view library) {
    Season2Save save;
    // The other members keep their initialisers, so a new record has costs such as autoCosting 500
    // and not zeros.
    save.library = library;
    return save;
}

std::span<const Season2Field> Season2Fields() {
    using S = Season2Save;
    // The binary values carry no names of their own, so position alone says which is which: 28
    // integers of 4 bytes and 24 Booleans of 1 byte, 136 bytes in all.
    static constexpr Season2Field kFields[] = {
        {"glimbos", &S::glimbos},
        {"levelAuto", &S::levelAuto},
        {"autoBought", &S::autoBought},
        {"autoCosting", &S::autoCosting},
        {"costDouble", &S::costDouble},
        {"doubleBought", &S::doubleBought},
        {"doubleLevel", &S::doubleLevel},
        {"boughtdisco", &S::boughtdisco},
        {"ee", &S::ee},
        {"bHouse", &S::bHouse},
        {"bFarm", &S::bFarm},
        {"bFlat", &S::bFlat},
        {"bIsland", &S::bIsland},
        {"housePrice", &S::housePrice},
        {"farmPrice", &S::farmPrice},
        {"flatPrice", &S::flatPrice},
        {"IslandPrice", &S::IslandPrice},
        {"prestige", &S::prestige},
        {"prevLevel", &S::prevLevel},
        {"destroyAllRndAd", &S::destroyAllRndAd},
        {"day", &S::day},
        {"katanaLevel", &S::katanaLevel},
        {"katanaCost", &S::katanaCost},
        {"rewardStreak", &S::rewardStreak},
        {"firstRunCheck", &S::firstRunCheck},
        {"fastForwardWon", &S::fastForwardWon},
        {"boomCost", &S::boomCost},
        {"boomLevel", &S::boomLevel},
        {"boomBought", &S::boomBought},
        {"boomBoughtMax", &S::boomBoughtMax},
        {"powerCost", &S::powerCost},
        {"powerLevel", &S::powerLevel},
        {"powerBought", &S::powerBought},
        {"powerBoughtMax", &S::powerBoughtMax},
        {"bankCost", &S::bankCost},
        {"bankLevel", &S::bankLevel},
        {"bankBought", &S::bankBought},
        {"bankBoughtMax", &S::bankBoughtMax},
        {"planeCost", &S::planeCost},
        {"planeLevel", &S::planeLevel},
        {"planeBought", &S::planeBought},
        {"planeBoughtMax", &S::planeBoughtMax},
        {"xmasrewardClaimed", &S::xmasrewardClaimed},
        {"xmasindex", &S::xmasindex},
        {"read", &S::read},
        {"claimed1", &S::claimed1},
        {"claimed2", &S::claimed2},
        {"time", &S::time},
        {"playtimerLvl", &S::playtimerLvl},
        {"levelup", &S::levelup},
        {"timeNeed", &S::timeNeed},
        {"freeClaim", &S::freeClaim},
    };
    // The table is static, so the returned span stays valid after the call.
    return kFields;
}

}  // namespace game
