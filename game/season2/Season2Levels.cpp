/*
 * Holds the season-2 shop's balancing as pure functions of a level, with no state of their own.
 * RaisedPrice steps a price up after a purchase, and the others look up one row for the level in a
 * constant table. They differ in what they do outside levels 1 to 10: some return nothing, some a
 * stand-by row, and some clamp to the nearest level, so check the function before passing level 0.
 */
#include "game/season2/Season2Levels.h"

#include <algorithm>
#include <array>

namespace game::season2levels {
namespace {

// Indexes a table of levels 1 to 10.
template <class T>
const T& AtLevel(const std::array<T, kMaxLevel>& table, std::int32_t level) {
    // Level 1 sits at index 0. The clamp keeps bad levels inside the table: 0 reads level 1's
    // entry and 12 reads level 10's.
    return table[std::size_t(std::clamp(level, 1, kMaxLevel) - 1)];
}

bool InRange(std::int32_t level) {
    return level >= 1 && level <= kMaxLevel;
}

}  // namespace

// Takes the level just reached, not the one being left, and returns the old price plus a step. A
// Double bought up to level 5 adds 1,000, up to level 9 adds 11,000, and up to level 10 adds
// 101,000. The steps build on the price passed in, so calling it twice for one purchase raises the
// price twice.
std::int32_t RaisedPrice(Good good, std::int32_t price, std::int32_t level) {
    const bool early = level <= 6;
    // Has no default case, so a compiler that warns about unhandled enumerators can point here
    // when a good is added.
    switch (good) {
        case Good::Auto:
            return price + (early ? 500 : 10'500);
        case Good::Double:
            if (level <= 5) {
                return price + 1'000;
            }
            return price + (level <= 9 ? 11'000 : 101'000);
        case Good::Katana:
            return price + 10'000;
        case Good::Boom:
            return price + (early ? 10'000 : 35'000);
        case Good::Power:
        case Good::Plane:
            return price + (early ? 10'000 : 60'000);
        case Good::Bank:
            return price + (early ? 25'000 : 125'000);
    }
    return price;
}

std::optional<float> AutoSpeed(std::int32_t level) {
    static constexpr std::array<float, kMaxLevel> kSpeeds{1.5f, 1.3f, 1.1f, 0.9f, 0.7f,
                                                          0.5f, 0.3f, 0.2f, 0.1f, 0.04f};
    // Tested before AtLevel, whose clamp would otherwise hand level 0 the 1.5 seconds of level 1.
    if (!InRange(level)) {
        return std::nullopt;
    }
    return AtLevel(kSpeeds, level);
}

// Has no range test, so level 0 comes back as level 1's row of 5, 60 and 180. A caller at level 0
// has to use kKatanaLevel0Duration instead and leave the waits alone.
KatanaTimes Katana(std::int32_t level) {
    static constexpr std::array<KatanaTimes, kMaxLevel> kTimes{{{5, 60, 180},
                                                                {7, 60, 160},
                                                                {9, 60, 140},
                                                                {11, 60, 120},
                                                                {13, 60, 100},
                                                                {14, 50, 90},
                                                                {15, 40, 70},
                                                                {15, 40, 65},
                                                                {14, 40, 60},
                                                                {13, 20, 60}}};
    return AtLevel(kTimes, level);
}

// An empty result means no prize at all, which a caller must tell apart from a base of zero; level
// 3 gives 40,000.
std::optional<std::int32_t> BoomPrizeBase(std::int32_t level) {
    static constexpr std::array<std::int32_t, kMaxLevel> kBases{
        15'000, 25'000, 40'000, 50'000, 65'000, 70'000, 100'000, 130'000, 150'000, 200'000};
    if (!InRange(level)) {
        return std::nullopt;
    }
    return AtLevel(kBases, level);
}

// Has a row of its own for level 0, hence eleven rows indexed by the level itself rather than
// through AtLevel, which subtracts one. Level 0 gives no amount or capacity but still a powertimer
// of 24 and a cloudspeed of 9. Levels outside 0 to 10 take the nearest row.
PowerRow Power(std::int32_t level) {
    static constexpr std::array<PowerRow, kMaxLevel + 1> kRows{{{0, 0, 24, 9},
                                                                {1'000, 10'000, 23, 9},
                                                                {2'000, 20'000, 22, 7},
                                                                {3'000, 30'000, 22, 6},
                                                                {4'000, 40'000, 20, 5},
                                                                {5'000, 50'000, 18, 4},
                                                                {6'500, 60'000, 16, 3},
                                                                {8'000, 70'000, 14, 2},
                                                                {10'000, 80'000, 12, 1},
                                                                {13'000, 90'000, 12, 0.8f},
                                                                {18'000, 150'000, 10, 0.6f}}};
    return kRows[std::size_t(std::clamp(level, 0, kMaxLevel))];
}

BankRow Bank(std::int32_t level) {
    // Level 6's prize base is below level 5's: the game has always paid so.
    static constexpr std::array<BankRow, kMaxLevel> kRows{{{180, 60'000},
                                                           {170, 95'000},
                                                           {160, 300'000},
                                                           {150, 400'000},
                                                           {140, 550'000},
                                                           {130, 150'000},
                                                           {120, 2'000'000},
                                                           {120, 2'500'000},
                                                           {120, 3'000'000},
                                                           {120, 4'000'000}}};
    if (!InRange(level)) {
        // Puts wheelappearAt far beyond the table's 120 to 180 and leaves the jackpot empty, so
        // the caller keeps the value it has.
        return {999'999'999, std::nullopt};
    }
    return AtLevel(kRows, level);
}

// Each pair is a half-open range: level 1 spans 180 to 239 for the event and 2,000 to 4,499 for
// the cash. A new row must keep each lower end below its upper end. Level 0 is clamped to level
// 1's row, so whether a plane is owned has to be settled before the call.
PlaneRow Plane(std::int32_t level) {
    static constexpr std::array<PlaneRow, kMaxLevel> kRows{{{180, 240, 2'000, 4'500},
                                                            {170, 230, 3'000, 5'000},
                                                            {160, 220, 4'000, 5'500},
                                                            {150, 210, 4'500, 6'000},
                                                            {140, 200, 5'000, 6'500},
                                                            {130, 190, 5'500, 7'000},
                                                            {120, 180, 7'000, 11'000},
                                                            {110, 170, 9'000, 14'000},
                                                            {90, 160, 13'000, 19'000},
                                                            {75, 150, 21'000, 36'000}}};
    return AtLevel(kRows, level);
}

}  // namespace game::season2levels
