/*
 * Defines the season-2 save as a plain value type with its defaults, plus access to a table of its
 * members. Code that reads or writes saves visits that table through Season2Field, whose member
 * pointer leads to either a 32-bit integer or a bool, so a member of another type needs that alias
 * and its visitors extended. The library name stands apart from the table, and each format handles
 * it separately.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/save/RecordField.h"
#include "game/save/SaveLibrary.h"

namespace game {

// The season-2 save record ("SaveData"): 52 fixed-size members. Member initialisers are the
// values of a newly created file.
struct Season2Save {
    // Braces are needed, as a string_view does not convert to std::string implicitly.
    std::string library{kDefaultSaveLibrary};

    // The width is fixed because each integer takes exactly four bytes in the binary file.
    std::int32_t glimbos = 0;
    std::int32_t levelAuto = 0;
    bool autoBought = false;
    std::int32_t autoCosting = 500;
    std::int32_t costDouble = 1000;
    bool doubleBought = false;
    std::int32_t doubleLevel = 0;
    bool boughtdisco = false;
    std::int32_t ee = 0;
    bool bHouse = false;
    bool bFarm = false;
    bool bFlat = false;
    bool bIsland = false;
    std::int32_t housePrice = 3000;
    std::int32_t farmPrice = 5000;
    std::int32_t flatPrice = 2000;
    std::int32_t IslandPrice = 10000;
    std::int32_t prestige = 1;
    std::int32_t prevLevel = 1;
    bool destroyAllRndAd = false;
    std::int32_t day = 0;
    std::int32_t katanaLevel = 0;
    std::int32_t katanaCost = 10000;
    std::int32_t rewardStreak = 1;
    bool firstRunCheck = false;
    bool fastForwardWon = false;
    std::int32_t boomCost = 2500;
    std::int32_t boomLevel = 0;
    bool boomBought = false;
    bool boomBoughtMax = false;
    std::int32_t powerCost = 10000;
    std::int32_t powerLevel = 0;
    bool powerBought = false;
    bool powerBoughtMax = false;
    std::int32_t bankCost = 5000;
    std::int32_t bankLevel = 0;
    bool bankBought = false;
    bool bankBoughtMax = false;
    std::int32_t planeCost = 1000;
    std::int32_t planeLevel = 0;
    bool planeBought = false;
    bool planeBoughtMax = false;
    bool xmasrewardClaimed = false;
    std::int32_t xmasindex = 1;
    bool read = false;
    bool claimed1 = false;
    bool claimed2 = false;
    std::int32_t time = 0;
    std::int32_t playtimerLvl = 1;
    bool levelup = false;
    std::int32_t timeNeed = 60;
    bool freeClaim = false;

    // Compares the library name too, so records with equal progress under different names are
    // unequal.
    bool operator==(const Season2Save&) const = default;
};

// A newly created record under the given library name.
Season2Save NewSeason2Save(std::string_view library = kDefaultSaveLibrary);

using Season2Field = RecordField<Season2Save, std::int32_t, bool>;

// The record's members in file order.
std::span<const Season2Field> Season2Fields();

}  // namespace game
